#pragma once
// The fifteen path builders: one per path asset, each with its anchor position, and whether it
// lays border markers over its segments (the cave and labyrinth walls that bound drawing bands).
#include <array>
#include <string_view>

#include "engine/physics/units.h"
#include "engine/runtime/type_ref.h"

namespace regolith::mechanisms {

inline const runtime::TypeRef kPathCntrlType{"obj_path_cntrl"};
inline const runtime::TypeRef kPathCntrl1Type{"obj_path_cntrl1"};
inline const runtime::TypeRef kPathCntrl2Type{"obj_path_cntrl2"};
inline const runtime::TypeRef kPathToCaveCntrlType{"obj_path_to_cave_cntrl"};
inline const runtime::TypeRef kPathSmallHoleCntrlType{"obj_path_small_hole_cntrl"};
inline const runtime::TypeRef kPathCaveLaveCntrlType{"obj_path_cave_lave_cntrl"};
inline const runtime::TypeRef kPathForUndergroundType{"obj_path_for_underground"};
inline const runtime::TypeRef kPathCaveLabirintCntrType{"obj_path_cave_labirint_cntr"};
inline const runtime::TypeRef kPathForLabirint1Type{"obj_path_for_labirint1"};
inline const runtime::TypeRef kPathForLabirint2Type{"obj_path_for_labirint2"};
inline const runtime::TypeRef kPathForLabirint3Type{"obj_path_for_labirint3"};
inline const runtime::TypeRef kPathForLabirint4Type{"obj_path_for_labirint4"};
inline const runtime::TypeRef kPathForUnderground1Type{"obj_path_for_underground1"};
inline const runtime::TypeRef kPathForUnderground2Type{"obj_path_for_underground2"};
inline const runtime::TypeRef kPathForUnderground3Type{"obj_path_for_underground3"};
// The builder whose asset is a placed property rather than fixed by its type.
inline const runtime::TypeRef kPathTerrainType{"obj_path_terrain"};
inline constexpr std::string_view kPathAssetProperty = "path";
inline constexpr std::string_view kBorderMarkersProperty = "border_markers";

struct PathMember {
    const runtime::TypeRef* type;
    int path;  // the path asset it builds
    physics::Vec2 anchor;
    bool laysBorderMarkers;
};

extern const std::array<PathMember, 15> kPathMembers;

}  // namespace regolith::mechanisms
