/*
 * The particle system picks the matches and the callback draws each at once; no blend is set here,
 * so the canvas's current one applies.
 */
#include "liquids/render/field_particles.h"

namespace regolith::liquids {

void drawFieldParticles(render::Canvas& canvas, const fluid::ParticleSystem& particles,
                        const render::Sprite& sprite, unsigned flagsMask, int category) {
    particles.forEachMatching(flagsMask, category, [&](float x, float y, Rgb colour, float alpha) {
        canvas.drawSprite(sprite, 0, x, y, 1.0f, 1.0f, 0.0f, colour, alpha);
    });
}

}  // namespace regolith::liquids
