#include "liquids/stream/swinging_stream.h"

#include "engine/render/canvas.h"
#include "engine/render/sprite.h"
#include "engine/runtime/assets.h"
#include "engine/runtime/game.h"
#include "engine/runtime/room.h"
#include "liquids/lab_colours.h"
#include "liquids/readouts.h"

namespace regolith::liquids {

namespace {
constexpr render::Rgb kCyan{0, 255, 255};
constexpr float kSteadyAlpha = 0.3f;
}  // namespace

const StreamSetup kWaterStream{
    .field = {.radius = 4.0f, .maxCount = 100000, .gravityScale = 0.5f, .density = 0.1f, .damping = 1.0f},
    .launchSpeed = 100.0f,
    .downSpeed = 0.0f,
    .changedAlpha = 0.6f,
    .showsCounts = false};
// Restitution 1 makes the particles bounce off the walls and each other as the other particle gases
// do (docs/fluid.md); without it they would pool as a heavily damped liquid.
const StreamSetup kGasStream{.field = {.radius = 4.0f,
                                       .maxCount = 100000,
                                       .gravityScale = 0.5f,
                                       .density = 0.1f,
                                       .damping = 10.0f,
                                       .restitution = 1.0f},
                             .launchSpeed = 500.0f,
                             .downSpeed = 500.0f,
                             .changedAlpha = 0.7f,
                             .showsCounts = true};

void SwingingStream::onCreate() {
    max_water_drops = 600;
    iCnt = 0;
    xv = setup_.launchSpeed;
    room().particles().setField(setup_.field);
    base_part_count = room().particles().count();
    setTimer(kEmitTimer, 1);
    setTimer(kSwingTimer, 1);
}

// Within a frame the release comes before the swing, so the first particle leaves with the start
// direction and the flip of frame 1 takes effect from the second.
void SwingingStream::onTimer(int timer) {
    if (timer == kEmitTimer) {
        release();
    } else if (timer == kSwingTimer) {
        setTimer(kSwingTimer, kSwingEvery);
        xv = -xv;
    }
}

// Keeps going while no more than max_water_drops have left, so one more than that leaves.
void SwingingStream::release() {
    fluid::ParticleDef particle;
    particle.x = kSpout.x;
    particle.y = kSpout.y;
    particle.vx = xv;
    particle.vy = setup_.downSpeed;
    particle.flags = fluid::kColorMixing;
    particle.category = 1;
    pid.push_back(room().particles().createParticle(particle));
    watch.add();
    ++iCnt;
    if (iCnt <= max_water_drops) setTimer(kEmitTimer, kEmitEvery);
}

void SwingingStream::onDraw() {
    const fluid::ParticleSystem& particles = room().particles();
    const render::Sprite& sprite = *game().assets().sprite("spr_gradient2").sprite;
    render::Canvas& canvas = game().canvas();
    for (std::size_t k = 0; k < pid.size(); ++k) {
        if (!particles.exists(pid[k])) continue;
        const fluid::ParticleState p = particles.particle(pid[k]);
        const int i = static_cast<int>(k);
        watch.compareSpeeds(i, p.vx, p.vy);
        const bool changed = watch.changedSharply(i, kSharpChange);
        canvas.drawSprite(sprite, 0, p.x, p.y, 1.0f, 1.0f, 0.0f, changed ? kWhite : kCyan,
                          changed ? setup_.changedAlpha : kSteadyAlpha);
        watch.storeSpeeds(i, p.vx, p.vy);
    }
    drawReadouts();
}

void SwingingStream::drawReadouts() {
    if (setup_.showsCounts)
        drawParticleCounts(game(), base_part_count, 0, 0);
    else
        drawReadout(game(), 32, 32, iCnt, kRed);
}

}  // namespace regolith::liquids
