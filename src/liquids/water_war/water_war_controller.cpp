/*
 * Adds a single cannon shot and a screen-fixed overlay to a fixed grid of water. prepare() arms
 * the shot timer, clears the shared shot values and notes where the replay control stands; the
 * timer then calls fire(), which makes the shell and leaves its angle and impulse in the globals.
 * onDraw() reads those globals back for the readouts, and places everything it keeps still on
 * screen by adding the view's corner.
 */
#include "liquids/water_war/water_war_controller.h"

#include <cmath>
#include <numbers>

#include "core/globals.h"
#include "engine/render/canvas.h"
#include "engine/render/sprite.h"
#include "engine/runtime/assets.h"
#include "engine/runtime/game.h"
#include "engine/runtime/room.h"
#include "level/flow/replay.h"
#include "liquids/lab_colours.h"
#include "liquids/readouts.h"
#include "mechanisms/mechanism_types.h"
#include "mechanisms/props/sinking_shot.h"

namespace regolith::liquids {

namespace {
constexpr double kShotPower = 450.0;
}  // namespace

const GridSetup kWaterWarGrid{124, 20, physics::Vec2{25.0f, 580.0f}, fluid::kColorMixing, 40000};

// Screen y points down, so up is negative. 0 degrees gives (0, -450), straight up; 30 degrees
// gives about (-225, -390), up and to the left.
physics::Vec2 shotImpulse(double a1Degrees) {
    const double a = a1Degrees * std::numbers::pi / 180.0;
    return {static_cast<float>(-kShotPower * std::sin(a)), static_cast<float>(-kShotPower * std::cos(a))};
}

WaterWarController::WaterWarController() : FixedGridScene(kWaterWarGrid, kWaterWarWater) {}

void WaterWarController::prepare() {
    setTimer(kShotTimer, kShotFrame);
    core::Globals& g = core::globals(game());
    // The globals are shared, so they are cleared here to make the readouts show 0 until the shot.
    g.a1 = 0;
    g.power_x = 0;
    g.power_y = 0;
    if (const Entity* replay = room().first(level::kReplayType)) {
        xreplay = replay->x;
        yreplay = replay->y;
    }
}

// Once: the timer is not armed again.
void WaterWarController::onTimer(int timer) {
    if (timer == kShotTimer) fire();
}

void WaterWarController::fire() {
    const Entity* cannon = room().first(mechanisms::kCannonType);
    // Without a cannon there is no shot, and a1, power_x and power_y stay 0.
    if (cannon == nullptr) return;
    Entity* shell = room().create(mechanisms::kShellType, cannon->x, cannon->y);
    core::Globals& g = core::globals(game());
    // The sign is turned because shotImpulse() counts the tilt the other way from rotation(): a
    // rotation of -30 becomes a1 = 30.
    g.a1 = -cannon->rotation();
    const physics::Vec2 impulse = shotImpulse(g.a1);
    g.power_x = impulse.x;
    g.power_y = impulse.y;
    if (shell->hasBody()) world().applyImpulse(shell->body(), impulse, {shell->x, shell->y});
}

void WaterWarController::onDraw() {
    keepReplayOnScreen();
    drawWater();
    drawReadouts();
}

// The control is hidden and drawn here instead, at its place on screen, and moved there so that a
// press at that place still reaches it.
void WaterWarController::keepReplayOnScreen() {
    Entity* replay = room().first(level::kReplayType);
    if (replay == nullptr || replay->sprite() == nullptr) return;
    const content::View& view = room().view();
    // Worked out from the place noted in prepare(), not from the control's current x and y, which
    // already hold last frame's view offset and would drift further every frame.
    const float px = view.x + xreplay, py = view.y + yreplay;
    game().canvas().drawSprite(*replay->sprite()->sprite, replay->frame(), px, py, 1.0f, 1.0f, 0.0f,
                               render::kWhite, 1.0f);
    replay->moveTo(px, py);
    replay->visible = false;
}

// At their places on screen, like every lab readout, wherever the view has gone.
void WaterWarController::drawReadouts() {
    const content::View& view = room().view();
    const core::Globals& g = core::globals(game());
    if (const Entity* cannon = room().first(mechanisms::kCannonType))
        drawReadout(game(), view.x + 100, view.y + 32, cannon->rotation(), kRed);
    // Unlike the row above, which follows the cannon as it tilts, a1 holds the angle at the moment
    // of the shot.
    drawReadout(game(), view.x + 100, view.y + 52, g.a1, kRed);
    drawReadout(game(), view.x + 100, view.y + 82, g.power_x, kRed);
    drawReadout(game(), view.x + 100, view.y + 112, g.power_y, kRed);
}

}  // namespace regolith::liquids
