#pragma once
// What the entity type manifest says about an entity's body. Shapes are in pixels, in the
// entity's own coordinates (origin at the entity's position, unrotated).
#include <cstdint>
#include <vector>

#include "engine/physics/units.h"

namespace regolith::physics {

enum class BodyKind { Static, Dynamic, Kinematic };

struct Material {
    float density = 1.0f;
    float friction = 0.2f;
    float restitution = 0.0f;
    float linearDamping = 0.0f;
    float angularDamping = 0.0f;
};

// Box2D's collision filter: a fixture meets another when each one's mask holds the other's
// category. Hidden pins use mask 0 so that they meet nothing.
struct CollisionFilter {
    std::uint16_t category = 0x0001;
    std::uint16_t mask = 0xFFFF;
    std::int16_t group = 0;
};

struct ShapeSpec {
    enum class Kind { Circle, Box, Polygon };
    Kind kind = Kind::Box;
    Vec2 centre;                // circle and box centre
    float radius = 0.0f;        // circle
    float halfWidth = 0.0f;     // box
    float halfHeight = 0.0f;    // box
    float angle = 0.0f;         // box, degrees clockwise
    std::vector<Vec2> points;   // polygon outline in order; concave outlines are split into convex pieces
};

struct BodySpec {
    BodyKind kind = BodyKind::Dynamic;
    std::vector<ShapeSpec> shapes;
    Material material;
    CollisionFilter filter;
    bool fixedRotation = false;
    bool bullet = false;
    bool sensor = false;
};

}  // namespace regolith::physics
