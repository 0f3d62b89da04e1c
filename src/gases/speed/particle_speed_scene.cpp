/*
 * Follows one fluid particle and shows its speed through the same kind of histogram that a whole
 * gas would use. onCreate makes the particle and starts two timers, one for sampling and one for
 * freezing the pendulums. Each draw then reads the velocity back from the fluid, counts it, and
 * shows the sprite and the last sample.
 */
#include "gases/speed/particle_speed_scene.h"

#include <array>
#include <cmath>

#include "core/readouts.h"
#include "engine/fluid/particle_system.h"
#include "engine/render/canvas.h"
#include "engine/runtime/assets.h"
#include "engine/runtime/game.h"
#include "engine/runtime/room.h"
#include "gases/gauge/hanging_body.h"

namespace regolith::gases {

namespace {

fluid::FieldSettings particleField() {
    fluid::FieldSettings field;
    field.radius = 8.0f;
    field.maxCount = 100000;
    field.gravityScale = 0.5f;
    field.density = 0.1f;
    field.damping = 10.0f;
    return field;
}

}  // namespace

void ParticleSpeedScene::onCreate() {
    fluid::ParticleSystem& particles = room().particles();
    particles.setField(particleField());
    platform::Random& random = game().random();
    fluid::ParticleDef def;
    def.x = 30.0f;
    def.y = 30.0f;
    // Each axis picks its own sign, so the start is along one of four diagonals, at hypot(100,
    // 100), about 141.4 px/s.
    def.vx = random.choose({kStartSpeed, -kStartSpeed});
    def.vy = random.choose({kStartSpeed, -kStartSpeed});
    def.flags = fluid::kPowder;
    def.color = {255, 255, 255};
    def.alpha = 1.0f;
    def.category = 1;
    particle = particles.createParticle(def);
    // Taken once, so the "Num is" readout keeps this figure whatever later happens to the
    // particle.
    base_part_count = particles.count();
    setTimer(kSampleTimer, kFirstFlip);
    setTimer(kFreezeTimer, kFreezeFrame);
}

void ParticleSpeedScene::onTimer(int timer) {
    if (timer == kSampleTimer) {
        dist.flipMeasure();
        // Flips at frames 20, 30, 40, 50 make samples due at 30, 50 and so on.
        setTimer(kSampleTimer, kFlipPeriod);
    } else if (timer == kFreezeTimer) {
        for (runtime::Entity* pendulum : room().every(kPendulumType)) pendulum->freeze();
    }
}

void ParticleSpeedScene::onDraw() {
    measure();
    drawParticle();
    drawReadouts();
}

void ParticleSpeedScene::measure() {
    // The 0 stands when the particle is gone; the step is then 0 too and no bin counts anything.
    std::array<double, 1> speeds{0.0};
    if (room().particles().exists(particle)) {
        const fluid::ParticleState p = room().particles().particle(particle);
        speeds[0] = std::hypot(static_cast<double>(p.vx), static_cast<double>(p.vy));
    }
    // A lone speed is its own maximum, so any speed above 0 lands in the last bin: 100 gives a
    // step of 10, and bin 9 takes 90 < 100 <= 100.
    dist.max_lim = speeds[0];
    dist.count(speeds);
    dist.sampleIfDue();
    dist.findMode();
}

void ParticleSpeedScene::drawParticle() {
    // The id stays set after the particle has gone, so it is checked before the state is read.
    if (!room().particles().exists(particle)) return;
    const fluid::ParticleState p = room().particles().particle(particle);
    const runtime::SpriteAsset& sprite = game().assets().sprite("spr_water5");
    game().canvas().drawSprite(*sprite.sprite, 0, p.x, p.y, 1.0f, 1.0f, 0.0f, render::kWhite, 1.0f);
}

void ParticleSpeedScene::drawReadouts() {
    core::Readouts out(game());
    out.value("Num is ", base_part_count, core::kReadoutRed);
    out.value("Max Dist is ", dist.max_speed_N, core::kReadoutOrange);
    out.rounded("Max Dist Value is ", dist.max_speed, core::kReadoutOrange);
    out.value("Debug Value max lim is ", dist.capture_max_lim, core::kReadoutOrange);
    out.value("Debug Value step is ", dist.capture_step, core::kReadoutOrange);
    out.text("Gas T Distribution is " + joinedCounts(dist.Speed_capture_dist), core::kReadoutYellow);
}

}  // namespace regolith::gases
