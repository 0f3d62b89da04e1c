/*
 * Runs a grid of spinning particles whose angles, directions and watched speeds sit in arrays that
 * share the grid's index. Creation sizes those arrays together and sets a timer that later raises
 * the common spin. Each draw turns, draws and measures the live particles in one loop, and the
 * readouts follow with that frame's values.
 */
#include "liquids/speed_drawn/molecular_water.h"

#include <cmath>

#include "engine/render/canvas.h"
#include "engine/render/sprite.h"
#include "engine/runtime/assets.h"
#include "engine/runtime/game.h"
#include "engine/runtime/room.h"
#include "liquids/lab_colours.h"
#include "liquids/readouts.h"
#include "liquids/speed_drawn/box_water_scenes.h"

namespace regolith::liquids {

namespace {
constexpr Vec2 kGridOrigin{300.0f, 100.0f};
}  // namespace

void MolecularWater::onCreate() {
    rot_speed = kSlowSpin;
    setTimer(kFasterTimer, kFasterFrame);
    fluid::ParticleSystem& particles = room().particles();
    particles.setField(
        {.radius = 16.0f, .maxCount = 100000, .gravityScale = 0.5f, .density = 0.1f, .damping = 1.0f});
    fluid::ParticleDef molecule;
    molecule.flags = fluid::kColorMixing;
    molecule.category = 1;
    pid.fill(particles, kGridOrigin, molecule);
    watch.resize(pid.size());
    angles.assign(static_cast<std::size_t>(pid.size()), 0.0f);
    dirs.clear();
    // Chosen here once per slot rather than at each draw, so a particle keeps turning the same
    // way.
    for (int k = 0; k < pid.size(); ++k) dirs.push_back(game().random().choose({1, -1}));
    base_part_count = particles.count();
}

void MolecularWater::onTimer(int timer) {
    // Only the step changes; the angles carry on from where they are, so nothing jumps.
    if (timer == kFasterTimer) rot_speed = kFastSpin;
}

void MolecularWater::onDraw() {
    const render::Sprite& sprite = *game().assets().sprite("spr_water5").sprite;
    render::Canvas& canvas = game().canvas();
    pid.forEachLive(room().particles(), [&](int k, const fluid::ParticleState& p) {
        // fmod keeps the sign, so a particle with direction -1 stays between -360 and 0: -350 - 30
        // = -380 becomes -20.
        const auto slot = static_cast<std::size_t>(k);
        watch.countDropped(k, p.y);
        watch.compareSpeeds(k, p.vx, p.vy);
        // Kept within a turn, which draws the same and keeps its precision over a long visit.
        angles[slot] = std::fmod(angles[slot] + static_cast<float>(dirs[slot]) * rot_speed, 360.0f);
        canvas.drawSprite(sprite, 0, p.x, p.y, 1.0f, 1.0f, angles[slot], kWhite, 1.0f);
        watch.storeSpeeds(k, p.vx, p.vy);
    });
    drawReadouts();
}

void MolecularWater::drawReadouts() {
    drawParticleCounts(game(), base_part_count, watch.cnt, cnt_density);
    drawReadout(game(), 32, 142, rot_speed, kYellow);
    // The spin is shown even with no slots; the two readouts below need slot 0.
    if (watch.size() == 0) return;
    drawReadout(game(), 32, 102, watch.speed_up_id_x[0], kYellow);
    drawReadout(game(), 32, 122, changeReadout(watch.delta_id_x[0]), kYellow);
}

}  // namespace regolith::liquids
