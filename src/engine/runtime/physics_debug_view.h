#pragma once
// The physics world's debug drawing on the canvas, in the canvas's current colour and alpha, one
// pixel wide, in room pixels: the scenes choose the colour that reads on their board.
#include <vector>

#include "engine/physics/debug_draw.h"
#include "engine/render/geometry.h"

namespace regolith::render {
class Canvas;
}
namespace regolith::physics {
class World;
}

namespace regolith::runtime {

class CanvasDebugDrawer : public physics::DebugDrawer {
  public:
    explicit CanvasDebugDrawer(render::Canvas& canvas) : canvas_(canvas) {}
    void polygon(const std::vector<physics::Vec2>& px, bool closed) override;
    void circle(physics::Vec2 centre, float radius) override;
    void segment(physics::Vec2 a, physics::Vec2 b) override;

  private:
    render::Canvas& canvas_;
    std::vector<Vec2> points_;
};

void drawPhysicsDebugView(const physics::World& world, render::Canvas& canvas,
                          unsigned layers = physics::kDrawShapes | physics::kDrawJoints);

}  // namespace regolith::runtime
