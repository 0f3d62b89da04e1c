#pragma once
// Particles drawn one by one, without the water renderer: every live particle that has all the
// bits of a type mask and a given category, with a sprite's first frame at its position, tinted
// with the particle's own colour and alpha, onto the current target.
#include "engine/fluid/particle_system.h"
#include "engine/render/canvas.h"
#include "engine/render/sprite.h"

namespace regolith::liquids {

void drawFieldParticles(render::Canvas& canvas, const fluid::ParticleSystem& particles,
                        const render::Sprite& sprite, unsigned flagsMask, int category);

}  // namespace regolith::liquids
