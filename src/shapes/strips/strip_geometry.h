#pragma once
// The geometry of one strip: the thin four-cornered polygon, 4 pixels wide, that stands on the
// upper side of a polyline segment. Kept apart from the physics so that it can be checked alone.
#include <array>

#include "engine/base/vec2.h"

namespace regolith::shapes {

constexpr double kStripWidth = 4.0;

struct Strip {
    // The four corners clockwise on screen, beginning at the end with the larger x, then the
    // first corner again to close the outline.
    std::array<Vec2d, 5> points;
    double angle = 0.0;  // radians, strictly between 0 and pi/2
    Vec2d delta;         // the far edge is the segment moved by -delta
    // The segment's deltas with a zero replaced by 1, from which angle and delta were taken.
    Vec2d span;
    bool leftward = false;
    bool rising = false;  // toward smaller y, by the replaced dy
};

// The strip of the segment from p0 to p1, in the anchor's local coordinates. The segment runs
// leftward when p1 lies left of p0; a vertical segment counts as rightward.
Strip stripOf(Vec2d p0, Vec2d p1);

}  // namespace regolith::shapes
