#pragma once
// A rectangle of particles made at once, in columns 16 pixels apart and rows 8 pixels apart unless a
// scene spaces them otherwise: the fill of every scene that starts from a block of liquid. Rows are
// made from the top, each from left to right, and that creation order is the order in which the
// scenes walk their particles.
#include <optional>
#include <vector>

#include "engine/fluid/particle_system.h"
#include "engine/runtime/entity.h"

namespace regolith::liquids {

class ParticleGrid {
  public:
    static constexpr physics::Vec2 kLiquidSpacing{16.0f, 8.0f};

    ParticleGrid(int columns, int rows, physics::Vec2 spacing = kLiquidSpacing)
        : columns_(columns), rows_(rows), spacing_(spacing) {}

    // Makes particle (i, j) at origin + (i, j) times the spacing, with the look and flags of
    // `particle`; its position is the only thing that differs from one particle to the next.
    void fill(fluid::ParticleSystem& particles, physics::Vec2 origin, fluid::ParticleDef particle);

    int columns() const { return columns_; }
    int rows() const { return rows_; }
    int size() const { return static_cast<int>(ids_.size()); }
    // The particle of column i, row j (-1 where the field was full).
    int at(int i, int j) const { return ids_.at(static_cast<std::size_t>(j * columns_ + i)); }
    // Every id in creation order: row by row, left to right.
    const std::vector<int>& ids() const { return ids_; }

    // Visits the live particles in creation order as visit(index, state), index counting every
    // particle made, live or not, so that tables indexed like the grid stay in step.
    template <class Visit>
    void forEachLive(const fluid::ParticleSystem& particles, Visit&& visit) const {
        for (std::size_t k = 0; k < ids_.size(); ++k)
            if (particles.exists(ids_[k])) visit(static_cast<int>(k), particles.particle(ids_[k]));
    }

  private:
    int columns_, rows_;
    physics::Vec2 spacing_;
    std::vector<int> ids_;
};

// Where a grid stands in the first liquid box of the room: with w, h the plank's sprite size and
// (bx, by) its position, (bx - w/2 + h/2 + 14, by - w/2 + dy + h/2 + 10). The Archimedes grid takes
// dy = 60; the scenes that fill the box 160 pixels higher take -100. None without a box.
std::optional<physics::Vec2> boxGridOrigin(const runtime::Room& room, float dy);

}  // namespace regolith::liquids
