/*
 * Pours drops into the bowl by timer and draws them. Each event of the emit timer hands the drop
 * count and the id list to pourOne; each draw walks that list to paint the drops and find the
 * highest one, then prints the values and, once enough have poured, the level line. onCreate has
 * to run before the first draw, because it makes the renderer.
 */
#include "liquids/lift/aqua_controller.h"

#include <array>

#include "engine/runtime/game.h"
#include "engine/runtime/room.h"
#include "liquids/lab_colours.h"
#include "liquids/level_line.h"
#include "liquids/lift/lift_controller.h"
#include "liquids/liquid_types.h"
#include "liquids/readouts.h"
#include "liquids/spout.h"
#include "liquids/vessel_outlines.h"

namespace regolith::liquids {

namespace {

constexpr int kEmitTimer = 0;
constexpr Spout kSpout{.at = {550.0f, 30.0f}, .velocity = {0.0f, 70.0f}, .flags = fluid::kWater, .every = 3};

// In the bowl holder's own coordinates: the two sides of a bowl open at the top, between (44, 16)
// and (204, 18), and at the bottom, which the holder's foot closes.
const std::array<OutlinePoints, 2>& bowlOutlines() {
    static const std::array<OutlinePoints, 2> outlines{{
        {{44, 16},
         {29, 30},
         {15, 48},
         {8, 67},
         {2, 90},
         {0, 109},
         {0, 128},
         {4, 152},
         {11, 166},
         {19, 182},
         {38, 204},
         {55, 216},
         {72, 225}},
        {{186, 218},
         {205, 208},
         {220, 195},
         {231, 179},
         {237, 167},
         {243, 152},
         {249, 115},
         {248, 97},
         {244, 80},
         {238, 61},
         {229, 44},
         {218, 30},
         {204, 18}},
    }};
    return outlines;
}

}  // namespace

void AquaController::onCreate() {
    bindVesselOutlines(room(), kBowlHolderType, bowlOutlines());
    water_ = makeWaterRenderer(*this, kLiftWater);
    room().particles().setField(
        {.radius = 8.0f, .maxCount = 600, .gravityScale = 0.5f, .density = 0.1f, .damping = 1.0f});
    setTimer(kEmitTimer, 1);
}

void AquaController::onTimer(int timer) {
    if (timer == kEmitTimer) pourOne(*this, kEmitTimer, kSpout, max_water_drops, iCnt, pid);
}

void AquaController::onDraw() {
    // The walk over the drops comes first because it renews py_min, which the readouts and the
    // level line then show.
    drawWaterAndTop();
    drawReadouts();
    if (iCnt >= max_water_drops) drawLevelLine(game().canvas(), py_min, kRed);
}

void AquaController::drawWaterAndTop() {
    const fluid::ParticleSystem& particles = room().particles();
    water_->drawTracked([&](int, const SplatPen& pen) {
        // The first live drop replaces the old top whatever its height, so the level can sink as
        // well as rise: heights 310, 295 and 302 give 295. With no live drop py_min keeps its last
        // value, 1000 at the start.
        bool first = true;
        for (int id : pid) {
            // An id in pid can outlive its particle, so it is tested before the state is read.
            if (!particles.exists(id)) continue;
            const fluid::ParticleState p = particles.particle(id);
            if (first || p.y < py_min) py_min = p.y;
            first = false;
            pen.at(p.x, p.y);
        }
    });
}

// The lift's readouts show only while there is a lift and a platform to read.
void AquaController::drawReadouts() {
    drawReadout(game(), 32, 32, iCnt, kRed);
    drawReadout(game(), 32, 52, py_min, kRed);
    if (const auto* lift = room().first<BowlLiftController>(kBowlLiftType))
        drawReadout(game(), 32, 82, lift->motor_speed, kRed);
    const runtime::Entity* platform = room().first(kMotorPlatformType);
    // The height is read from the body, so a platform without one shows no height.
    if (platform != nullptr && platform->hasBody())
        drawReadout(game(), 32, 100, world().position(platform->body()).y, kRed);
}

}  // namespace regolith::liquids
