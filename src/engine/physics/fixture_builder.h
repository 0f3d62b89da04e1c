#pragma once
// Turns outlines in a body's own pixel coordinates into Box2D fixtures on that body. Input that
// Box2D would assert on (repeated points, slivers, too many corners) is cleaned or split first, so
// content can never stop the game; what is left too small to matter gets no fixture.
#include <box2d/b2_body.h>
#include <box2d/b2_fixture.h>

#include <vector>

#include "engine/physics/body_spec.h"

namespace regolith::physics {

struct Surface {
    Material material;
    CollisionFilter filter;
    bool sensor = false;
};

std::vector<b2Fixture*> attachShape(b2Body& body, const ShapeSpec& shape, const Surface& surface);
// Any simple outline; concave ones become several convex fixtures.
std::vector<b2Fixture*> attachPolygon(b2Body& body, const std::vector<Vec2>& outlinePx,
                                      const Surface& surface);
// Solid from both sides, although Box2D's chains are one-sided.
std::vector<b2Fixture*> attachChain(b2Body& body, const std::vector<Vec2>& pointsPx, bool closed,
                                    const Surface& surface);

}  // namespace regolith::physics
