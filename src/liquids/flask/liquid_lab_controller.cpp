#include "liquids/flask/liquid_lab_controller.h"

#include <array>

#include "engine/runtime/game.h"
#include "engine/runtime/room.h"
#include "liquids/lab_colours.h"
#include "liquids/level_line.h"
#include "liquids/liquid_types.h"
#include "liquids/readouts.h"
#include "liquids/spout.h"
#include "liquids/vessel_outlines.h"

namespace regolith::liquids {

namespace {

constexpr int kEmitTimer = 0;
constexpr Spout kSpout{
    .at = {400.0f, 50.0f}, .velocity = {-0.5f, 70.0f}, .flags = fluid::kColorMixing, .every = 3};

// In the lab vessel holder's own coordinates: a flask with a neck 67 pixels wide down to y = 66, a
// body that widens to x = 0 and 215, and rounded lower corners; the holder's base closes the bottom
// between (72, 248) and (139, 252).
const std::array<OutlinePoints, 2>& flaskOutlines() {
    static const std::array<OutlinePoints, 2> outlines{{
        {{74, 0}, {74, 66}, {4, 205}, {0, 218}, {1, 227}, {9, 237}, {35, 247}, {72, 248}},
        {{139, 252}, {178, 245}, {208, 235}, {215, 224}, {215, 212}, {141, 67}, {141, 1}},
    }};
    return outlines;
}

}  // namespace

bool inCollectionArea(float x, float y) {
    return y > 550.0f && 620.0f < x && x < 830.0f;
}

void LiquidLabController::onCreate() {
    bindVesselOutlines(room(), kFlaskHolderType, flaskOutlines());
    water_ = makeWaterRenderer(*this, kLiquidLabWater);
    room().particles().setField(
        {.radius = 8.0f, .maxCount = 600, .gravityScale = 0.5f, .density = 0.1f, .damping = 1.0f});
    base_part_count = room().particles().count();
    setTimer(kEmitTimer, 1);
}

void LiquidLabController::onTimer(int timer) {
    if (timer != kEmitTimer) return;
    pourOne(*this, kEmitTimer, kSpout, max_water_drops, iCnt, pid);
    color_id.push_back(0);
}

void LiquidLabController::onDraw() {
    drawWaterTopAndCount();
    drawReadouts();
    if (iCnt >= max_water_drops) drawLevelLine(game().canvas(), py_min, kRed);
}

// A particle is counted the first time it is seen in the area, and never again, even if it splashes
// out and falls back in.
void LiquidLabController::drawWaterTopAndCount() {
    const fluid::ParticleSystem& particles = room().particles();
    water_->drawTracked([&](int, const SplatPen& pen) {
        bool first = true;
        for (std::size_t i = 0; i < pid.size(); ++i) {
            if (!particles.exists(pid[i])) continue;
            const fluid::ParticleState p = particles.particle(pid[i]);
            if (first || p.y < py_min) py_min = p.y;
            first = false;
            if (color_id[i] == 0 && inCollectionArea(p.x, p.y)) {
                ++cnt;
                color_id[i] = 1;
            }
            pen.at(p.x, p.y);
        }
    });
}

void LiquidLabController::drawReadouts() {
    drawParticleCounts(game(), base_part_count, cnt, cnt_density);
}

}  // namespace regolith::liquids
