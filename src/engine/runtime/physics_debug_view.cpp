#include "engine/runtime/physics_debug_view.h"

#include "engine/physics/world.h"
#include <cmath>

#include "engine/render/canvas.h"

namespace regolith::runtime {

namespace {

class CanvasDrawer : public physics::DebugDrawer {
public:
    explicit CanvasDrawer(render::Canvas& canvas) : canvas_(canvas) {}

    void polygon(const std::vector<physics::Vec2>& px, bool closed, int rgb) override {
        points_.clear();
        for (const physics::Vec2& p : px) points_.push_back({p.x, p.y});
        canvas_.setColor({static_cast<std::uint8_t>(rgb >> 16), static_cast<std::uint8_t>(rgb >> 8),
                          static_cast<std::uint8_t>(rgb)});
        canvas_.drawPolyline(points_, closed);
    }
    void circle(physics::Vec2 centre, float radius) override {
        // An outline ring reads better over shapes than a filled disc.
        constexpr int kSides = 16;
        points_.clear();
        for (int i = 0; i < kSides; ++i) {
            const float a = 2.0f * physics::kPi * static_cast<float>(i) / kSides;
            points_.push_back({centre.x + radius * std::cos(a), centre.y + radius * std::sin(a)});
        }
        canvas_.setColor({255, 220, 80});
        canvas_.drawPolyline(points_, true);
    }
    void segment(physics::Vec2 a, physics::Vec2 b) override {
        canvas_.setColor({80, 200, 255});
        canvas_.drawLine(a.x, a.y, b.x, b.y, 1.0f);
    }

private:
    render::Canvas& canvas_;
    std::vector<render::Point> points_;
};

}  // namespace

void drawPhysicsDebugView(const physics::World& world, render::Canvas& canvas, unsigned layers) {
    const render::CanvasState saved = canvas.state();
    canvas.setAlpha(1.0f);
    CanvasDrawer drawer(canvas);
    world.debugDraw(drawer, layers);
    canvas.restoreState(saved);
}

}  // namespace regolith::runtime
