/*
 * Builds a vessel wall as a box from the room's size properties and draws the same rectangle.
 */
#include "gases/molecules/gas_wall.h"

#include "engine/render/canvas.h"
#include "engine/runtime/game.h"

namespace regolith::gases {

namespace {
constexpr render::Rgb kWallFill{58, 68, 84};
constexpr render::Rgb kWallEdge{120, 134, 156};
}  // namespace

void GasWall::onCreate() {
    // Read before the body check, so a wall without a body is still drawn at its proper size. The
    // current value serves as the default.
    width_ = numberProperty("width", width_, platform::limits::kSize);
    height_ = numberProperty("height", height_, platform::limits::kSize);
    if (!hasBody()) return;
    physics::World::FixtureSpec box;
    const float hw = width_ / 2.0f, hh = height_ / 2.0f;
    // Corners are relative to the body's centre: a width of 16 puts them at x -8 and 8.
    box.points = {{-hw, -hh}, {hw, -hh}, {hw, hh}, {-hw, hh}};
    box.material.restitution = 1.0f;
    box.material.friction = 0.0f;
    world().addFixture({body()}, box);
}

void GasWall::onDraw() {
    render::Canvas& canvas = game().canvas();
    const float hw = width_ / 2.0f, hh = height_ / 2.0f;
    canvas.setColor(kWallFill);
    canvas.fillRect(x - hw, y - hh, x + hw, y + hh);
    canvas.setColor(kWallEdge);
    canvas.outlineRect(x - hw, y - hh, x + hw, y + hh);
}

}  // namespace regolith::gases
