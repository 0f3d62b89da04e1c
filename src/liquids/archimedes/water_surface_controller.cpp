/*
 * Runs the displacement measurement from two chained timers and a draw pass. Creation clears the
 * choices, sets the particle field and then fills the box; the release timer lets the chosen
 * bodies go and starts the settle timer, whose end opens the stability test. Each draw finds the
 * highest live particle, turns its rise into an area and compares two stored samples of that area.
 * The results sit in public members, so resetResult and outside code can change them between
 * frames.
 */
#include "liquids/archimedes/water_surface_controller.h"

#include <cmath>

#include "core/globals.h"
#include "core/number_text.h"
#include "engine/render/canvas.h"
#include "engine/runtime/assets.h"
#include "engine/runtime/game.h"
#include "engine/runtime/room.h"
#include "liquids/archimedes/archimedes_bodies.h"
#include "liquids/archimedes/liquid_box.h"
#include "liquids/readouts.h"

namespace regolith::liquids {

namespace {

constexpr int kReleaseTimer = 0;
constexpr int kMeasureTimer = 1;
constexpr int kReleaseFrames = 500;
constexpr int kSettleFrames = 500;
constexpr int kSampleEvery = 50;
constexpr double kCmPerPixel = 0.0275;  // the board's scale
// At the board's scale this width is 492 * 0.0275 = 13.53 cm.
constexpr double kWaterWidth = 492.0;   // inside the box, pixels
constexpr double kStableWithin = 0.05;
constexpr float kGridDy = 60.0f;  // the grid's height in the box (see boxGridOrigin)
constexpr unsigned kWaterFlags = fluid::kViscous | fluid::kColorMixing;
constexpr const char* kAreaUnit = " smxsm";

}  // namespace

void WaterSurfaceController::onCreate() {
    core::globals(game()).select_obj.fill(0);
    setTimer(kReleaseTimer, kReleaseFrames);
    water_ = makeWaterRenderer(*this, kArchimedesWater);
    room().particles().setField(
        {.radius = 8.0f, .maxCount = 100000, .gravityScale = 0.5f, .density = 0.1f, .damping = 1.0f});
    fillBox();
    // Read after the fill, so the grid's own particles are included; if no box was found, the fill
    // added none.
    base_part_count = room().particles().count();
}

// The grid stands in the first box, relative to its plank.
void WaterSurfaceController::fillBox() {
    const std::optional<physics::Vec2> origin = boxGridOrigin(room(), kGridDy);
    if (!origin) return;
    fluid::ParticleDef water;
    water.flags = kWaterFlags;
    water.category = 1;
    pid.fill(room().particles(), *origin, water);
}

void WaterSurfaceController::onTimer(int timer) {
    if (timer == kReleaseTimer) {
        // The measure timer is started only here, so the stability test stays closed for 500
        // frames after the release.
        setTimer(kMeasureTimer, kSettleFrames);
        releaseChosenBody();
    } else if (timer == kMeasureTimer) {
        stable_period = 1;
        color_var = kYellow;
    }
}

// Only the first chosen type falls; afterwards every flag is up, so no body can be chosen any more.
void WaterSurfaceController::releaseChosenBody() {
    auto& flags = core::globals(game()).select_obj;
    for (std::size_t i = 0; i < flags.size(); ++i) {
        // The flag's index also picks the type in kArchimedesBodies, so both arrays must keep the
        // same order and select_obj must not be the longer one.
        if (flags[i] != 1) continue;
        for (Entity* body : room().every(*kArchimedesBodies[i])) body->unfreeze();
        break;
    }
    flags.fill(1);
}

void WaterSurfaceController::resetResult() {
    // Clearing one_time lets testStability fix a new value. stable_period is left alone, so a
    // reset neither opens nor closes the test.
    one_time = 0;
    SFix = 0;
    color_var = kDarkGreen;
}

int WaterSurfaceController::countBetween(float above, float below) const {
    int inside = 0;
    pid.forEachLive(room().particles(), [&](int, const fluid::ParticleState& p) {
        // Room y grows downward, so `above` is the smaller number: with 400 and 500 a particle at
        // 450 counts, and with the two swapped nothing does.
        if (above < p.y && p.y < below) ++inside;
    });
    return inside;
}

void WaterSurfaceController::onDraw() {
    // The order matters: sample runs before the measuring, so it stores the area of the previous
    // draw. The water pass must come before measureArea, which needs this frame's py_min, and
    // testStability before drawResult, so a newly fixed value shows at once.
    drawCountdown();
    sample();
    key_level = kKeyLevel;
    drawWaterAndMeasure();
    drawCounts();
    measureArea();
    testStability();
    drawResult();
    drawLevels();
}

float WaterSurfaceController::countdownPercent() const {
    const int left = timer(kReleaseTimer);
    // Five frames make one percent: 250 frames left give 50. A timer that has run out takes the
    // zero branch.
    return left > 0 ? static_cast<float>(left) / (kReleaseFrames / 100.0f) : 0.0f;
}

void WaterSurfaceController::drawCountdown() {
    game().canvas().drawBar(300, 100, 700, 120, countdownPercent(), kYellow, kDarkGreen, kBlue, true, true);
}

// S0 and S1 take turns, so each holds the area of a draw frame 50 frames before or after the other.
void WaterSurfaceController::sample() {
    // The fiftieth call gets past this line, and the counter then starts again from zero.
    if (++odd_even_draw < kSampleEvery) return;
    if (trigger == 0) {
        S0 = S;
        trigger = 1;
    } else {
        S1 = S;
        trigger = 0;
    }
    odd_even_draw = 0;
}

void WaterSurfaceController::drawWaterAndMeasure() {
    cnt = 0;
    bool first = true;
    water_->drawTracked([&](int, const SplatPen& pen) {
        pid.forEachLive(room().particles(), [&](int, const fluid::ParticleState& p) {
            // The first live particle overwrites the last frame's top, so the level can sink as
            // well as rise. With no live particle, py_min keeps its old value.
            if (first || p.y < py_min) py_min = p.y;
            first = false;
            if (p.y < key_level) ++cnt;
            pen.at(p.x, p.y);
        });
    });
}

void WaterSurfaceController::drawCounts() {
    drawParticleCounts(game(), base_part_count, cnt, cnt_density);
    drawReadout(game(), 32, 120, py_min, kRed);
}

// The rise of the top above the key level times the water's width, both on the board's scale.
void WaterSurfaceController::measureArea() {
    // A top at 563.4 gives delta = 20, delta_mm = 0.55 (in centimetres, by the scale used) and S =
    // 0.55 * 13.53, about 7.44. A top below the key level makes the area negative.
    delta = kKeyLevel - py_min;
    delta_mm = delta * kCmPerPixel;
    S = delta_mm * kWaterWidth * kCmPerPixel;
    render::Canvas& canvas = game().canvas();
    canvas.setColor(kDarkGreen);
    canvas.drawText(32, 150, core::numberToText(S) + kAreaUnit);
}

// The fixed value is this frame's area, not either sample.
void WaterSurfaceController::testStability() {
    if (stable_period != 1) return;
    deltaS = S1 - S0;
    // Samples of 7.44 and 7.47 differ by 0.03 and pass. one_time then holds the first value that
    // passed until resetResult clears it.
    if (std::abs(deltaS) < kStableWithin && one_time == 0) {
        SFix = S;
        one_time = 1;
        color_var = kRed;
    }
}

void WaterSurfaceController::drawResult() {
    render::Canvas& canvas = game().canvas();
    // The colour tells the phase: dark green before the test opens or after a reset, yellow once
    // it is open, red when a value is fixed.
    canvas.setColor(color_var);
    canvas.drawText(512, 50, core::numberToText(SFix) + kAreaUnit);
}

void WaterSurfaceController::drawLevels() {
    render::Canvas& canvas = game().canvas();
    canvas.setAlpha(1.0f);
    canvas.setColor(kRed);
    canvas.drawLine(0, static_cast<float>(py_min), 1024, static_cast<float>(py_min), 2);
    canvas.setColor(kYellow);
    canvas.drawLine(0, static_cast<float>(kKeyLevel), 1024, static_cast<float>(kKeyLevel), 2);
}

}  // namespace regolith::liquids
