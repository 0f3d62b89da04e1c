#pragma once
// Border markers: invisible bars laid over the terrain's segments, so that the drawing's crossing
// test, which sees sprites and not fixtures, meets the terrain there.
#include "engine/runtime/entity.h"
#include "shapes/strips/strip_geometry.h"

namespace regolith::mechanisms {

inline const runtime::TypeRef kPathCollisionBorderType{"obj_path_collision_border"};

// The bar's length along its own x axis, from its origin.
inline constexpr double kBorderMarkerLength = 64.0;

// How one segment's marker lies: from the segment's first point toward its second.
struct BorderMarkerPlacement {
    double line = 0.0;        // L, from the replaced deltas
    double k = 0.0;           // L / 64, the x scale
    double real_angle = 0.0;  // phi, radians counterclockwise on screen
};

// The marker of a strip: the angle follows the strip's case, turned from a half turn of 3.14
// (not pi) for leftward segments.
BorderMarkerPlacement borderMarkerOf(const shapes::Strip& strip);

// obj_path_collision_border: hides itself and stays where it is laid.
class PathCollisionBorder : public runtime::Entity {
  public:
    void onCreate() override;
};

}  // namespace regolith::mechanisms
