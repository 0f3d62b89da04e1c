#pragma once
// Clean-up and measures shared by polygon and chain outlines, in pixels.
#include <vector>

#include "engine/physics/units.h"

namespace regolith::physics {

// Drops each point closer than minSpacing to the one kept before it. When closed, a last point
// that repeats the first is dropped too.
std::vector<Vec2> withoutNearDuplicates(const std::vector<Vec2>& points, float minSpacing, bool closed);

// Positive when the outline runs clockwise on screen (counter-clockwise in y-up axes).
double signedArea(const std::vector<Vec2>& outline);

}  // namespace regolith::physics
