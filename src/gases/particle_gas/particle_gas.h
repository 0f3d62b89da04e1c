#pragma once
// The particle gases: particles of the fluid standing for a gas, at radius 4 with the gas scenes'
// settings and restitution 1, so that they bounce off walls and off each other (docs/fluid.md), and
// drawn one sprite each.
#include "engine/fluid/particle_types.h"
#include "engine/render/canvas.h"
#include "engine/render/sprite.h"
#include "engine/runtime/game.h"

namespace regolith::gases {

fluid::FieldSettings particleGasField();

// A white colour-mixing particle of category 1, at (x, y) with its velocity in pixels per second.
fluid::ParticleDef gasParticle(float x, float y, float vx, float vy);

// Draws gas particles as frame 0 of spr_water5, unscaled, unrotated, opaque.
class GasPen {
  public:
    explicit GasPen(runtime::Game& game);
    void at(float x, float y, render::Rgb tint = render::kWhite) const;

  private:
    render::Canvas& canvas_;
    const render::Sprite& sprite_;
};

}  // namespace regolith::gases
