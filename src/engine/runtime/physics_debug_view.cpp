/*
 * Draws a physics world's debug shapes as canvas lines. The world calls back into a drawer that
 * lives for one call; polygons and circles are copied into a shared point buffer that is refilled
 * each time, while segments go straight to the canvas.
 */
#include "engine/runtime/physics_debug_view.h"

#include <cmath>

#include "engine/physics/world.h"
#include "engine/render/canvas.h"

namespace regolith::runtime {

namespace {
constexpr int kCircleSides = 24;
}

void CanvasDebugDrawer::polygon(const std::vector<physics::Vec2>& px, bool closed) {
    points_.clear();
    for (const physics::Vec2& p : px) points_.push_back({p.x, p.y});
    canvas_.drawPolyline(points_, closed);
}

void CanvasDebugDrawer::circle(physics::Vec2 centre, float radius) {
    points_.clear();
    // The angle advances 15 degrees a step (360 / 24) and stops at 345; the closed polyline draws
    // the last side.
    for (int i = 0; i < kCircleSides; ++i) {
        const float a = 2.0f * physics::kPi * static_cast<float>(i) / kCircleSides;
        points_.push_back({centre.x + radius * std::cos(a), centre.y + radius * std::sin(a)});
    }
    canvas_.drawPolyline(points_, true);
}

void CanvasDebugDrawer::segment(physics::Vec2 a, physics::Vec2 b) {
    canvas_.drawLine(a.x, a.y, b.x, b.y, 1.0f);
}

void drawPhysicsDebugView(const physics::World& world, render::Canvas& canvas, unsigned layers) {
    CanvasDebugDrawer drawer(canvas);
    world.debugDraw(drawer, layers);
}

}  // namespace regolith::runtime
