/*
 * Builds a glass tank round an origin at the middle of its inner floor, with y growing downwards.
 * Creation reads the size and adds the walls as fixtures in the body's own coordinates; drawing
 * and the inside test work the edges out again in room coordinates. A change to the wall layout
 * therefore has to be made in both places.
 */
#include "liquids/lab_tank.h"

#include "core/outline.h"
#include "engine/render/canvas.h"
#include "engine/runtime/game.h"

namespace regolith::liquids {

namespace {

// The lab's glass: a faint pane behind the liquid, walls of pale blue glass with a bright rim.
constexpr render::Rgb kBackPane{52, 66, 82};
constexpr float kBackPaneAlpha = 0.45f;
constexpr render::Rgb kGlass{150, 188, 214};
constexpr float kGlassAlpha = 0.35f;
constexpr render::Rgb kGlassRim{196, 224, 242};
constexpr float kGlassRimAlpha = 0.85f;

}  // namespace

void LabTank::onCreate() {
    width_ = properties().value("width", width_);
    height_ = properties().value("height", height_);
    lid_ = properties().value("lid", lid_);
    // The size is read before this return, so a tank without a body still draws and answers
    // holds().
    if (!hasBody()) return;
    const float hw = width_ / 2.0f;
    // At the default 512 by 256 this wall spans x -272 to -256 and y -256 to 16; reaching down
    // past the floor's surface closes the corner.
    addWall(-hw - kWall, -height_, -hw, kWall);
    addWall(hw, -height_, hw + kWall, kWall);
    addWall(-hw, 0.0f, hw, kWall);
    if (lid_) addWall(-hw - kWall, -height_ - kWall, hw + kWall, -height_);
}

void LabTank::addWall(float left, float top, float right, float bottom) {
    physics::World::FixtureSpec box;
    box.points = {{left, top}, {right, top}, {right, bottom}, {left, bottom}};
    box.material = core::kGlassMaterial;
    world().addFixture({body()}, box);
}

bool LabTank::holds(physics::Vec2 p) const {
    const float hw = width_ / 2.0f;
    return x - hw < p.x && p.x < x + hw && y - height_ < p.y && p.y < y;
}

void LabTank::onDraw() {
    render::Canvas& canvas = game().canvas();
    const float hw = width_ / 2.0f;
    // With a lid the side panes rise by its thickness and the lid is drawn between them, so the
    // translucent panes do not overlap.
    const float top = y - height_ - (lid_ ? kWall : 0.0f);
    canvas.setColor(kBackPane);
    canvas.setAlpha(kBackPaneAlpha);
    canvas.fillRect(x - hw, y - height_, x + hw, y);
    auto glass = [&](float left, float t, float right, float bottom) {
        canvas.setColor(kGlass);
        canvas.setAlpha(kGlassAlpha);
        canvas.fillRect(left, t, right, bottom);
        canvas.setColor(kGlassRim);
        canvas.setAlpha(kGlassRimAlpha);
        canvas.outlineRect(left, t, right, bottom);
    };
    glass(x - hw - kWall, top, x - hw, y + kWall);
    glass(x + hw, top, x + hw + kWall, y + kWall);
    glass(x - hw, y, x + hw, y + kWall);
    if (lid_) glass(x - hw, top, x + hw, y - height_);
}

}  // namespace regolith::liquids
