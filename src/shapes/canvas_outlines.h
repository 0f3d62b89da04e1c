#pragma once
// Outlines of bodies drawn on the canvas in its current colour: the physics debug view, and one
// entity's own fixtures as its type describes them.
#include "engine/physics/debug_draw.h"
#include "engine/render/canvas.h"
#include "engine/runtime/entity.h"

namespace regolith::shapes {

// Draws whatever the physics world shows in the canvas's current colour, one pixel wide.
class CanvasDebugDrawer : public physics::DebugDrawer {
  public:
    explicit CanvasDebugDrawer(render::Canvas& canvas) : canvas_(canvas) {}
    void polygon(const std::vector<physics::Vec2>& px, bool closed, int rgb) override;
    void circle(physics::Vec2 centre, float radius) override;
    void segment(physics::Vec2 a, physics::Vec2 b) override;

  private:
    render::Canvas& canvas_;
};

// The outlines of the shapes of the entity's body, as placed and turned now.
void drawOwnFixtures(const runtime::Entity& entity, render::Canvas& canvas);

}  // namespace regolith::shapes
