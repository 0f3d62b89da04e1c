/*
 * Runs the drawing of a rope, with a physics view and readouts on screen. RoapCntrl gathers points
 * from presses and draws them, while CreateRoap is the control that hands those points to
 * startDrawnShape. The two are linked by the game-wide fixture_done: at 0 presses add points and
 * the points are shown, otherwise presses are ignored and the lines between pins are drawn.
 */
#include "shapes/rope/roap_cntrl.h"

#include <cmath>
#include <numbers>

#include "core/controls.h"
#include "core/globals.h"
#include "core/number_text.h"
#include "engine/render/canvas.h"
#include "engine/runtime/game.h"
#include "engine/runtime/physics_debug_view.h"
#include "engine/runtime/room.h"
#include "shapes/start/shape_start.h"
#include "shapes/strips/strip_materials.h"

namespace regolith::shapes {

namespace {

// A press at exactly 180 is still refused, which keeps points out of the top of the screen, where
// the readouts are.
constexpr double kLowestRefusedY = 180.0;
constexpr render::Rgb kRed{255, 0, 0};
constexpr render::Rgb kYellow{255, 255, 0};
constexpr render::Rgb kBlue{0, 0, 255};

// Debug readouts keep two decimals at most, so that 45 degrees reads 45 and not 45.00.
std::string readout(double value) {
    // Rounds to hundredths before the conversion to text: 3.14159 becomes 3.14 and 44.999 becomes
    // 45.
    return core::numberToText(std::round(value * 100.0) / 100.0);
}

}  // namespace

void RoapCntrl::onCreate() {
    resetDrawing();
    pos_x = game().pointer().x;
    pos_y = game().pointer().y;
}

void RoapCntrl::onGlobalPress() {
    core::Globals& g = core::globals(game());
    if (g.fixture_done != 0) return;
    // The press's own position: a touch lands away from wherever the pointer was a frame ago.
    pos_x = game().pointer().x;
    pos_y = game().pointer().y;
    const bool onControl = core::controlAt(room(), {static_cast<float>(pos_x), static_cast<float>(pos_y)});
    if (!onControl && pos_y > kLowestRefusedY) addPoint(pos_x, pos_y);
    // Set even when the press added nothing, so that max_cnt always matches next here.
    g.max_cnt = next;
}

void RoapCntrl::drawReadouts() {
    render::Canvas& canvas = game().canvas();
    canvas.setFont(&game().assets().font("default"));
    canvas.setColor(kRed);
    canvas.drawText(132, 32,
                    "angle = " + readout(core::globals(game()).pair_angle * 180.0 / std::numbers::pi));
    canvas.drawText(32, 72, "FPS = " + readout(room().speed()));
    // Drawing overwrites the same pos_x and pos_y that a press uses, so between presses they hold
    // the pointer's position at the last frame and not the last point.
    pos_x = game().pointer().x;
    pos_y = game().pointer().y;
    canvas.drawText(32, 32, "x = " + readout(pos_x));
    canvas.setColor(kYellow);
    canvas.drawText(32, 52, "y = " + readout(pos_y));
}

void RoapCntrl::drawPoints() const {
    render::Canvas& canvas = game().canvas();
    canvas.setColor(kYellow);
    for (int i = 0; i < core::kPointSlots; ++i) {
        if (points.isEmpty(i)) continue;
        const auto a = static_cast<std::size_t>(i);
        const auto x = static_cast<float>(points.point_x[a]), y = static_cast<float>(points.point_y[a]);
        canvas.fillCircle(x, y, 5.0f);
        // The last point placed has nothing after it and gets only its circle.
        if (!points.isEmpty(i + 1))
            canvas.drawLine(x, y, static_cast<float>(points.point_x[a + 1]),
                            static_cast<float>(points.point_y[a + 1]), 1.0f);
    }
}

void RoapCntrl::onDraw() {
    render::Canvas& canvas = game().canvas();
    // Set ahead of the debug view, which is drawn first so that the readouts, points and lines lie
    // on top; each of those sets its own colour.
    canvas.setColor(kBlue);
    runtime::drawPhysicsDebugView(world(), canvas, physics::kDrawShapes | physics::kDrawJoints);
    drawReadouts();
    if (core::globals(game()).fixture_done == 0)
        drawPoints();
    else
        drawPinLines();
}

void CreateRoap::onCreate() {
    PressableControl::onCreate();
    // RoapCntrl does not reset this flag itself, so a value left from an earlier shape would make
    // it ignore every press.
    core::globals(game()).fixture_done = 0;
    deltaX = 0.0;
    deltaY = 0.0;
}

void CreateRoap::onControlPress() {
    // A lasting empty list gives the call below something to refer to when the room has no
    // RoapCntrl, and lets both branches pass a list without copying it.
    static const core::PointList kNoPoints;
    const auto* drawing = room().first<RoapCntrl>(kRoapCntrlType);
    const StripBuildResult built =
        startDrawnShape(room(), drawing ? drawing->points : kNoPoints, kLightStrip);
    // When no strip was built, the deltas keep their previous values.
    if (built.strips > 0) {
        deltaX = built.lastDelta.x;
        deltaY = built.lastDelta.y;
    }
}

}  // namespace regolith::shapes
