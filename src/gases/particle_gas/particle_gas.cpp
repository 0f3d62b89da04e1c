/*
 * Gathers what the scenes need to fill a tank with gas: settings for the fluid field, a definition
 * for each particle to create, and a pen that draws one sprite per particle.
 */
#include "gases/particle_gas/particle_gas.h"

#include "engine/runtime/assets.h"

namespace regolith::gases {

fluid::FieldSettings particleGasField() {
    return {.radius = 4.0f,
            .maxCount = 100000,
            .gravityScale = 0.5f,
            .density = 0.1f,
            .damping = 10.0f,
            .restitution = 1.0f};
}

fluid::ParticleDef gasParticle(float x, float y, float vx, float vy) {
    fluid::ParticleDef def;
    def.x = x;
    def.y = y;
    def.vx = vx;
    def.vy = vy;
    def.flags = fluid::kColorMixing;
    def.category = 1;
    return def;
}

// The sprite must already be among the assets, and since both members are references the pen must
// not outlive them.
GasPen::GasPen(runtime::Game& game)
    : canvas_(game.canvas()), sprite_(*game.assets().sprite("spr_water5").sprite) {}

void GasPen::at(float x, float y, render::Rgb tint) const {
    canvas_.drawSprite(sprite_, 0, x, y, 1.0f, 1.0f, 0.0f, tint, 1.0f);
}

}  // namespace regolith::gases
