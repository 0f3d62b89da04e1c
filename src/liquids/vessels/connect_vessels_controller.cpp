/*
 * Runs the communicating vessels. onCreate() binds the glass, makes the renderer, sets the
 * particle field and starts the emitter's timer; each timer event then passes iCnt and pid to
 * pourOne(). Each frame, one walk over pid both draws the water and finds the smallest y in each
 * lane, and that result, py_min, feeds the number readouts and the final level lines.
 */
#include "liquids/vessels/connect_vessels_controller.h"

#include <limits>

#include "core/number_text.h"
#include "engine/render/canvas.h"
#include "engine/runtime/game.h"
#include "engine/runtime/room.h"
#include "liquids/lab_colours.h"
#include "liquids/level_line.h"
#include "liquids/liquid_types.h"
#include "liquids/spout.h"
#include "liquids/vessel_outlines.h"

namespace regolith::liquids {

namespace {

constexpr int kEmitTimer = 0;
constexpr Spout kSpout{
    .at = {180.0f, 50.0f}, .velocity = {-0.5f, 300.0f}, .flags = fluid::kWater, .every = 1};

struct Lane {
    float left, right;       // the lane holds left < x < right
    float lineFrom, lineTo;  // where its level line runs
    render::Rgb colour;
};

// Lane 0 has no left border; its level line starts at the first vessel's outer wall.
constexpr std::array<Lane, kVesselLanes> kLanes{{
    {-std::numeric_limits<float>::infinity(), 320, 70, 320, kRed},
    {320, 520, 320, 520, kYellow},
    {520, 760, 520, 760, kPurple},
    {760, 930, 760, 930, kWhite},
}};

// In the holder's own coordinates: the two outer walls and three open-topped troughs between them.
const std::array<OutlinePoints, 5>& vesselOutlines() {
    // Built on the first call and kept for the whole run, so the reference returned stays valid.
    static const std::array<OutlinePoints, 5> outlines{{
        {{2, 2}, {2, 182}, {2, 355}},
        {{90, 0}, {90, 182}, {90, 254}, {200, 254}, {322, 2}},
        {{348, 0}, {290, 254}, {440, 254}, {440, 0}},
        {{598, 1}, {527, 254}, {653, 254}, {668, 3}},
        {{721, 1}, {726, 170}, {722, 353}},
    }};
    return outlines;
}

}  // namespace

// Both comparisons are strict: x = 319 is in lane 0 and x = 321 in lane 1, but x = 320 is in
// neither and gives -1. Callers must check for -1 before using the result as an index.
int vesselLane(float x) {
    for (int lane = 0; lane < kVesselLanes; ++lane)
        if (kLanes[static_cast<std::size_t>(lane)].left < x &&
            x < kLanes[static_cast<std::size_t>(lane)].right)
            return lane;
    return -1;
}

void ConnectVesselsController::onCreate() {
    buildOutlines();
    water_ = makeWaterRenderer(*this, kVesselsWater);
    room().particles().setField(
        {.radius = 8.0f, .maxCount = 10000, .gravityScale = 0.5f, .density = 0.1f, .damping = 1.0f});
    setTimer(kEmitTimer, 1);
}

void ConnectVesselsController::buildOutlines() {
    bindVesselOutlines(room(), kVesselsHolderType, vesselOutlines());
}

void ConnectVesselsController::onTimer(int timer) {
    if (timer == kEmitTimer) pourOne(*this, kEmitTimer, kSpout, max_water_drops, iCnt, pid);
}

void ConnectVesselsController::onDraw() {
    // Comes first because the readouts and level lines use the py_min it works out for this frame.
    drawWaterAndLaneTops();
    drawReadouts();
    if (iCnt >= max_water_drops) drawLevelLines();
}

// Every frame the tops start again from the first particle's height, whatever its lane, so a lane
// with no water shows that height.
void ConnectVesselsController::drawWaterAndLaneTops() {
    const fluid::ParticleSystem& particles = room().particles();
    water_->drawTracked([&](int, const SplatPen& pen) {
        // Declared inside the callback, so each walk starts its minimum afresh and the tops can
        // sink as well as rise.
        bool first = true;
        for (int id : pid) {
            // pid keeps the ids of particles that are gone, so each one is checked before it is
            // read. If none is left, py_min keeps its previous values.
            if (!particles.exists(id)) continue;
            const fluid::ParticleState p = particles.particle(id);
            if (first) py_min.fill(p.y);
            first = false;
            const int lane = vesselLane(p.x);
            // y grows downward, so the smallest y is the highest water. A particle on a border or
            // outside the lanes is still drawn but moves no top.
            if (lane >= 0 && p.y < py_min[static_cast<std::size_t>(lane)])
                py_min[static_cast<std::size_t>(lane)] = p.y;
            pen.at(p.x, p.y);
        }
    });
}

void ConnectVesselsController::drawReadouts() {
    render::Canvas& canvas = game().canvas();
    canvas.setColor(kRed);
    canvas.drawText(32, 32, core::numberToText(iCnt));
    for (std::size_t lane = 0; lane < kLanes.size(); ++lane) {
        canvas.setColor(kLanes[lane].colour);
        // One row per lane, 20 pixels apart: y = 72, 92, 112 and 132, each in the colour of its
        // level line.
        canvas.drawText(32, 72 + 20 * static_cast<float>(lane), core::numberToText(py_min[lane]));
    }
}

void ConnectVesselsController::drawLevelLines() {
    for (std::size_t lane = 0; lane < kLanes.size(); ++lane)
        drawLevelLine(game().canvas(), py_min[lane], kLanes[lane].colour, kLanes[lane].lineFrom,
                      kLanes[lane].lineTo);
}

}  // namespace regolith::liquids
