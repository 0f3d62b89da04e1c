/*
 * Keeps three parallel arrays, one entry per particle, and draws a turning sprite on each particle
 * that the fluid still holds. makeSpinningGroup fills the arrays from a new fluid group; spin then
 * runs once a frame and only reads the fluid. The caller owns the rate variable and has to keep it
 * between calls, or the carried rate is lost.
 */
#include "gases/solids/spinning_particles.h"

#include "engine/render/canvas.h"
#include "engine/runtime/assets.h"
#include "engine/runtime/room.h"
#include "gases/molecules/molecule.h"

namespace regolith::gases {

double SpinRule::rateAt(double y, double carried) const {
    if (y < line) return above.rate;
    if (heatOn) return below.rate;
    return carried;
}

void SpinningParticles::add(int id, platform::Random& random) {
    ids.push_back(id);
    angles.push_back(0.0);
    dirs.push_back(random.choose({1, -1}));
}

void SpinningParticles::spin(runtime::Game& game, const SpinRule& rule, double& rot_speed, render::Rgb tint) {
    const fluid::ParticleSystem& particles = game.room().particles();
    const runtime::SpriteAsset& molecule = game.assets().sprite(kMoleculeSprite);
    render::Canvas& canvas = game.canvas();
    for (std::size_t n = 0; n < ids.size(); ++n) {
        // A vanished particle is skipped, not erased, so the three arrays stay aligned and the
        // carried rate passes over it unchanged.
        if (!particles.exists(ids[n])) continue;
        const fluid::ParticleState p = particles.particle(ids[n]);
        // With above.rate 5 and the heat off, a molecule above the line followed by one below it
        // both spin at 5; in the reverse order the lower one keeps the last rate set before it.
        rot_speed = rule.rateAt(p.y, rot_speed);
        angles[n] += dirs[n] * rot_speed;
        canvas.drawSprite(*molecule.sprite, rule.frameFor(rot_speed), p.x, p.y, 1.0f, 1.0f,
                          static_cast<float>(angles[n]), tint, 1.0f);
    }
}

fluid::FieldSettings heatField() {
    return {.radius = 16.0f, .maxCount = 100000, .gravityScale = 0.5f, .density = 0.1f, .damping = 1.0f};
}

fluid::GroupDef heatGroup(physics::Vec2 centre, float halfWidth, float halfHeight, bool rigid, int category) {
    fluid::GroupDef def;
    def.x = centre.x;
    def.y = centre.y;
    def.halfWidth = halfWidth;
    def.halfHeight = halfHeight;
    def.flags = fluid::kColorMixing;
    def.rigid = rigid;
    def.color = {255, 255, 255};
    def.alpha = 1.0f;
    def.strength = 1.0f;
    def.category = category;
    return def;
}

int makeSpinningGroup(runtime::Room& room, const fluid::GroupDef& def, SpinningParticles& molecules) {
    fluid::ParticleSystem& particles = room.particles();
    const int group = particles.createGroup(def);
    platform::Random& random = room.game().random();
    for (int id : particles.groupParticles(group)) molecules.add(id, random);
    return group;
}

}  // namespace regolith::gases
