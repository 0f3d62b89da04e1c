/*
 * Fills a block with particles row by row and works out where such a block stands in a box.
 */
#include "liquids/particle_grid.h"

#include "engine/runtime/assets.h"
#include "engine/runtime/room.h"
#include "liquids/archimedes/liquid_box.h"

namespace regolith::liquids {

void ParticleGrid::fill(fluid::ParticleSystem& particles, physics::Vec2 origin, fluid::ParticleDef particle) {
    ids_.clear();
    ids_.reserve(static_cast<std::size_t>(columns_ * rows_));
    for (int j = 0; j < rows_; ++j)
        for (int i = 0; i < columns_; ++i) {
            particle.x = origin.x + spacing_.x * static_cast<float>(i);
            particle.y = origin.y + spacing_.y * static_cast<float>(j);
            // The id is stored even where creation failed, so index j * columns + i still finds
            // particle (i, j).
            ids_.push_back(particles.createParticle(particle));
        }
}

std::optional<physics::Vec2> boxGridOrigin(const runtime::Room& room, float dy) {
    const runtime::Entity* box = room.first(kLiquidBoxBaseType);
    if (box == nullptr || box->sprite() == nullptr) return std::nullopt;
    const float w = box->sprite()->width;
    const float h = box->sprite()->height;
    // With w = 200, h = 20, dy = 60 and the box at (500, 600), the origin is (424, 580).
    return physics::Vec2{box->x - w / 2 + h / 2 + 14, box->y - w / 2 + dy + h / 2 + 10};
}

}  // namespace regolith::liquids
