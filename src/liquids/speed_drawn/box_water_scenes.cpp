/*
 * Fills the box with watched particles at creation and, at each draw, measures the live ones and
 * picks their look from the result. The scenes that judge a change of speed compare with the
 * stored speeds first, then choose the look, and store the new speeds last. The dropped count is
 * updated in the same loop, so the counts are drawn after it.
 */
#include "liquids/speed_drawn/box_water_scenes.h"

#include <cmath>

#include "core/number_text.h"
#include "engine/render/canvas.h"
#include "engine/render/sprite.h"
#include "engine/runtime/assets.h"
#include "engine/runtime/game.h"
#include "engine/runtime/room.h"
#include "liquids/lab_colours.h"
#include "liquids/readouts.h"

namespace regolith::liquids {

namespace {

constexpr float kBoxGridDy = -100.0f;  // see boxGridOrigin
constexpr float kShownChangeAbove = 2.0f;

const render::Sprite& spriteNamed(runtime::Game& game, std::string_view name) {
    return *game.assets().sprite(name).sprite;
}

void drawAt(runtime::Game& game, const render::Sprite& sprite, const fluid::ParticleState& p) {
    game.canvas().drawSprite(sprite, 0, p.x, p.y, 1.0f, 1.0f, 0.0f, kWhite, 1.0f);
}

}  // namespace

std::string changeReadout(float delta) {
    // Strictly greater, so a change of exactly 2 gives the no-change text and 2.5 gives the
    // number.
    return delta > kShownChangeAbove ? core::numberToText(delta) : std::string(kNoChangeText);
}

void WatchedBoxWater::onCreate() {
    fluid::ParticleSystem& particles = room().particles();
    particles.setField(
        {.radius = 8.0f, .maxCount = 100000, .gravityScale = 0.5f, .density = 0.1f, .damping = 1.0f});
    if (const std::optional<Vec2> origin = boxGridOrigin(room(), kBoxGridDy)) {
        fluid::ParticleDef water;
        water.flags = fluid::kColorMixing;
        water.category = 1;
        pid.fill(particles, *origin, water);
    }
    watch.resize(pid.size());
    // Taken after the fill, so it includes the new grid and anything the room held before.
    base_part_count = particles.count();
}

void WatchedBoxWater::drawCounts() {
    drawParticleCounts(game(), base_part_count, watch.cnt, cnt_density);
}

void WaterSpeedUp::onDraw() {
    const render::Sprite& changed = spriteNamed(game(), "spr_gradient1");
    const render::Sprite& steady = spriteNamed(game(), "spr_water5");
    pid.forEachLive(room().particles(), [&](int k, const fluid::ParticleState& p) {
        watch.countDropped(k, p.y);
        // Has to come before storeSpeeds, which replaces the speeds of the last frame that this
        // compares with.
        watch.compareSpeeds(k, p.vx, p.vy);
        drawAt(game(), watch.changedSharply(k, kSharpChange) ? changed : steady, p);
        watch.storeSpeeds(k, p.vx, p.vy);
    });
    drawCounts();
    if (watch.size() == 0) return;
    drawReadout(game(), 32, 102, watch.speed_up_id_x[0], kRed);
    drawReadout(game(), 32, 122, changeReadout(watch.delta_id_x[0]), kRed);
}

void WaterJar::onDraw() {
    const render::Sprite& fastSprite = spriteNamed(game(), "spr_water6");
    const render::Sprite& slowSprite = spriteNamed(game(), "spr_water5");
    pid.forEachLive(room().particles(), [&](int k, const fluid::ParticleState& p) {
        watch.countDropped(k, p.y);
        // Judged by the speed itself, not its change, so no speeds are stored between frames; vx =
        // -4 is fast, exactly 3 is not.
        const bool fast = std::abs(p.vx) > kFast || std::abs(p.vy) > kFast;
        drawAt(game(), fast ? fastSprite : slowSprite, p);
    });
    drawCounts();
}

void WaterMySurface::onCreate() {
    WatchedBoxWater::onCreate();
    water_ = makeWaterRenderer(*this, kTwoLayerWater);
}

// Each particle lands in exactly one layer per frame.
void WaterMySurface::splitIntoLayers() {
    for (auto& layer : layers_) layer.clear();
    pid.forEachLive(room().particles(), [&](int k, const fluid::ParticleState& p) {
        watch.countDropped(k, p.y);
        watch.compareSpeeds(k, p.vx, p.vy);
        // Only the change along x counts: 2.5 goes to layer 0, the white one of kTwoLayerWater,
        // and exactly 2 to layer 1, the cyan one.
        layers_[watch.delta_id_x[static_cast<std::size_t>(k)] > kSharpChange ? 0 : 1].push_back({p.x, p.y});
        watch.storeSpeeds(k, p.vx, p.vy);
    });
}

void WaterMySurface::onDraw() {
    splitIntoLayers();
    // The callback runs once per layer, so the particles are measured beforehand; measuring in it
    // would do so twice a frame.
    water_->drawTracked([&](int layer, const SplatPen& pen) {
        for (const Vec2& p : layers_[static_cast<std::size_t>(layer)]) pen.at(p.x, p.y);
    });
    drawCounts();
}

}  // namespace regolith::liquids
