/*
 * Draws an entity's collision shapes from its type's description instead of asking the physics
 * world. Each shape is first laid out in the entity's local pixels, then Pose turns and moves it
 * to where the entity stands now.
 */
#include "shapes/rope/canvas_outlines.h"

#include <cmath>

#include "engine/runtime/physics_debug_view.h"
#include "engine/runtime/type_registry.h"

namespace regolith::shapes {

namespace {

// Entity-local pixels to room pixels, turning clockwise by the body's rotation.
struct Pose {
    float x, y, cosA, sinA;
    physics::Vec2 apply(physics::Vec2 p) const {
        // Turns first and moves second. With the entity at (100, 50) and turned by 90 degrees,
        // local (10, 0) lands on (100, 60), below it because y grows downward.
        return {x + p.x * cosA - p.y * sinA, y + p.x * sinA + p.y * cosA};
    }
};

// Applies only the box's own angle, about the box's centre; the entity's rotation is added later
// by Pose.
std::vector<physics::Vec2> boxCorners(const physics::ShapeSpec& shape) {
    const float a = physics::toRadians(shape.angle);
    const float c = std::cos(a), s = std::sin(a);
    std::vector<physics::Vec2> out;
    // The corners go round the edge in order, or the closed outline would cross itself.
    for (auto [sx, sy] : {std::pair{-1.0f, -1.0f}, {1.0f, -1.0f}, {1.0f, 1.0f}, {-1.0f, 1.0f}}) {
        const float lx = sx * shape.halfWidth, ly = sy * shape.halfHeight;
        out.push_back({shape.centre.x + lx * c - ly * s, shape.centre.y + lx * s + ly * c});
    }
    return out;
}

}  // namespace

void drawOwnFixtures(const runtime::Entity& entity, render::Canvas& canvas) {
    const auto& body = entity.type().desc->body;
    // A type without a body has no shapes to draw.
    if (!body) return;
    const float angle = physics::toRadians(entity.rotation());
    const Pose pose{entity.x, entity.y, std::cos(angle), std::sin(angle)};
    runtime::CanvasDebugDrawer drawer(canvas);
    for (const physics::ShapeSpec& shape : body->shapes) {
        switch (shape.kind) {
            case physics::ShapeSpec::Kind::Circle:
                drawer.circle(pose.apply(shape.centre), shape.radius);
                break;
            case physics::ShapeSpec::Kind::Box:
            case physics::ShapeSpec::Kind::Polygon: {
                // This is a copy, because the loop below overwrites the points and the description
                // belongs to the type, not to this entity.
                std::vector<physics::Vec2> outline =
                    shape.kind == physics::ShapeSpec::Kind::Box ? boxCorners(shape) : shape.points;
                for (physics::Vec2& p : outline) p = pose.apply(p);
                drawer.polygon(outline, true);
                break;
            }
        }
    }
}

}  // namespace regolith::shapes
