/*
 * Keeps a live particle count for each of the two tank regions, copies both counts when the
 * sampling timer asks, and draws live counts and copies side by side. The counts move only as
 * particles are handed in with their positions, so the drawing shows the state left by the last
 * pass.
 */
#include "core/tank/tank_count_scene.h"

#include "core/number_text.h"
#include "engine/render/canvas.h"
#include "engine/runtime/game.h"

namespace regolith::core {

namespace {

constexpr render::Rgb kReadoutRed{255, 0, 0};
constexpr render::Rgb kRegionWhite{255, 255, 255};
// Between the two regions, across the mouth of the tank's neck where the rooms place it.
constexpr float kGateMarkerX = 540.0f, kGateMarkerTop = 320.0f, kGateMarkerBottom = 445.0f;
constexpr float kGateMarkerWidth = 6.0f;

void drawReadout(render::Canvas& canvas, float x, float y, double value) {
    canvas.drawText(x, y, numberToText(value));
}

void outline(render::Canvas& canvas, const CountRegion& region) {
    canvas.outlineRect(region.left, region.top, region.right, region.bottom);
}

}  // namespace

void TankCountScene::sample() {
    cnt_average = cnt;
    cnt_average1 = cnt1;
}

// The index is the particle's place in emission order, not its id, so its marks stay its own for
// the whole scene.
void TankCountScene::count(std::size_t index, float x, float y) {
    // Both lists grow together, so testing one size is enough. Index 4 on lists of 3 grows them to
    // 5, the new marks 0, meaning not counted yet.
    if (index >= color_id.size()) {
        color_id.resize(index + 1, 0);
        color_id1.resize(index + 1, 0);
    }
    followRegion(color_id[index], cnt, kTankRegionA.holds(x, y));
    followRegion(color_id1[index], cnt1, kTankRegionB.holds(x, y));
}

void TankCountScene::drawCountsAndGate() {
    render::Canvas& canvas = game().canvas();
    canvas.setAlpha(1.0f);
    canvas.setColor(kReadoutRed);
    drawReadout(canvas, 32, 32, iCnt);
    drawReadout(canvas, 32, 52, cnt);
    drawReadout(canvas, 32, 72, cnt1);
    drawReadout(canvas, 775, 52, cnt_average1);
    drawReadout(canvas, 200, 52, cnt_average);
    // Drawn before the colour changes to white, so the marker shares the readouts' red.
    if (jar_closed == 1)
        canvas.drawLine(kGateMarkerX, kGateMarkerTop, kGateMarkerX, kGateMarkerBottom, kGateMarkerWidth);
    canvas.setColor(kRegionWhite);
    outline(canvas, kTankRegionA);
    outline(canvas, kTankRegionB);
}

}  // namespace regolith::core
