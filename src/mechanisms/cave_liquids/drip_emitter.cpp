/*
 * Lets particles fall from a spout one at a time. Each timer event makes one, records its id in
 * pid and arms the timer again until the limit is passed; onDraw() splats those that still exist.
 */
#include "mechanisms/cave_liquids/drip_emitter.h"

#include "engine/runtime/room.h"

namespace regolith::mechanisms {

namespace {
constexpr int kDripTimer = 0;
constexpr float kDripVx = -0.5f, kDripVy = 300.0f;  // pixels per second
}  // namespace

// With a period of 4 frames, 1001 drops take 4004 frames.
const DripSpout kCaveDropSpout{{555, 236}, 4};
const DripSpout kCaveWellSpout{{560, 250}, 3};

void DripEmitter::onCreate() {
    // First, so that the field is set before any drop is made.
    CaveLiquidController::onCreate();
    iCnt = 0;
    setTimer(kDripTimer, period_);
}

// Drips on while no more than max_water_drops have fallen, so one more than that falls.
void DripEmitter::onTimer(int timer) {
    if (timer != kDripTimer) return;
    pid.push_back(makeParticle(static_cast<float>(x2), static_cast<float>(y2), kDripVx, kDripVy));
    ++iCnt;
    if (iCnt <= max_water_drops) setTimer(kDripTimer, period_);
}

void DripEmitter::onDraw() {
    const fluid::ParticleSystem& particles = room().particles();
    renderer().drawTracked([&](int, const liquids::SplatPen& pen) {
        for (int id : pid) {
            // Ids stay in pid after their particles are gone.
            if (!particles.exists(id)) continue;
            const fluid::ParticleState p = particles.particle(id);
            pen.at(p.x, p.y);
        }
    });
}

}  // namespace regolith::mechanisms
