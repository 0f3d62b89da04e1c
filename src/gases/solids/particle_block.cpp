/*
 * Makes a rigid block of particles and outlines it. The corner members are picked once, when the
 * block is made, and remain its corners as it moves or turns because the block is rigid. Each
 * frame the corners' positions are recorded first and the outline is then drawn from that record.
 */
#include "gases/solids/particle_block.h"

#include "engine/render/canvas.h"

namespace regolith::gases {

namespace {

constexpr float kOutlineWidth = 2.0f;

// The member that lies furthest along (ax, ay): the corner on that diagonal.
std::size_t extremeAlong(const fluid::ParticleSystem& particles, const SpinningParticles& molecules, float ax,
                         float ay) {
    std::size_t best = 0;
    float bestReach = 0.0f;
    for (std::size_t n = 0; n < molecules.size(); ++n) {
        const fluid::ParticleState p = particles.particle(molecules.ids[n]);
        const float reach = ax * p.x + ay * p.y;
        // The first member is taken unconditionally because reaches can be negative: along (-1,
        // -1) a particle at (420, 330) reaches -750 and one at (620, 330) only -950, both below
        // the initial 0. On a tie the earlier member stays.
        if (n == 0 || reach > bestReach) {
            best = n;
            bestReach = reach;
        }
    }
    return best;
}

}  // namespace

void ParticleBlock::make(runtime::Room& room, physics::Vec2 centre, int category) {
    fluid::GroupDef def = heatGroup(centre, kHalfSize, kHalfSize, true, category);
    def.density = density;
    makeSpinningGroup(room, def, molecules);
    const fluid::ParticleSystem& particles = room.particles();
    // Must follow the making of the group, since it reads where the new particles stand. With y
    // growing downward, (-1, -1) points to the top left.
    corners = {
        extremeAlong(particles, molecules, -1.0f, -1.0f), extremeAlong(particles, molecules, 1.0f, -1.0f),
        extremeAlong(particles, molecules, 1.0f, 1.0f), extremeAlong(particles, molecules, -1.0f, 1.0f)};
}

void ParticleBlock::recordCorners(const fluid::ParticleSystem& particles) {
    // Without members the corner indices would point into an empty list.
    if (!exists()) return;
    const auto at = [&](std::size_t corner) { return particles.particle(molecules.ids[corners[corner]]); };
    const fluid::ParticleState c1 = at(0), c2 = at(1), c3 = at(2), c4 = at(3);
    x1 = c1.x, y1 = c1.y, x2 = c2.x, y2 = c2.y, x3 = c3.x, y3 = c3.y, x4 = c4.x, y4 = c4.y;
}

void ParticleBlock::drawOutline(render::Canvas& canvas, render::Rgb colour) const {
    canvas.setAlpha(1.0f);
    canvas.setColor(colour);
    canvas.drawLine(x1, y1, x2, y2, kOutlineWidth);
    canvas.drawLine(x2, y2, x3, y3, kOutlineWidth);
    canvas.drawLine(x3, y3, x4, y4, kOutlineWidth);
    canvas.drawLine(x1, y1, x4, y4, kOutlineWidth);
}

}  // namespace regolith::gases
