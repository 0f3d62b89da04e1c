#pragma once
// What the physics world needs from a canvas to show its bodies and joints, in room pixels.
#include <vector>

#include "engine/physics/units.h"

namespace regolith::physics {

// Layer bits for World::debugDraw.
constexpr unsigned kDrawShapes = 1;   // fixture outlines
constexpr unsigned kDrawJoints = 2;   // body origin -> anchor -> anchor -> body origin
constexpr unsigned kDrawCentres = 4;  // a small ring at each body's centre of mass

// Everything comes in one colour, the drawer's own: the scenes pick the one that reads on their
// board.
struct DebugDrawer {
    // Open outlines are chains.
    virtual void polygon(const std::vector<Vec2>& px, bool closed) = 0;
    virtual void circle(Vec2 centre, float radius) = 0;
    virtual void segment(Vec2 a, Vec2 b) = 0;
    virtual ~DebugDrawer() = default;
};

}  // namespace regolith::physics
