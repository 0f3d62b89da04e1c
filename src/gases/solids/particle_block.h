#pragma once
// A rigid block of particles, 200 × 200 px: 9 rows of 9 molecules at the heat field's radius, with
// its outline drawn through its four corner particles.
#include <array>
#include <cstddef>

#include "engine/physics/units.h"
#include "engine/render/color.h"
#include "engine/runtime/room.h"
#include "gases/solids/spinning_particles.h"

namespace regolith::gases {

struct ParticleBlock {
    static constexpr float kHalfSize = 100.0f;

    SpinningParticles molecules;
    // Places in `molecules` of the corners, clockwise from the top left. The fill numbers a 9 × 9
    // block row by row, which makes them 0, 8, 80 and 72; they are found from where the members
    // stand, so that another packing still outlines the block.
    std::array<std::size_t, 4> corners{};
    // The corners where they were last drawn; all at (0, 0) until the block exists.
    float x1 = 0, y1 = 0, x2 = 0, y2 = 0, x3 = 0, y3 = 0, x4 = 0, y4 = 0;
    // kg/m² of the block when it is made; 0 makes it as dense as the field.
    float density = 0.0f;

    bool exists() const { return !molecules.empty(); }
    void make(runtime::Room& room, physics::Vec2 centre, int category);
    // Takes the corners' positions now.
    void recordCorners(const fluid::ParticleSystem& particles);
    // Lines from corner 1 to 2, 2 to 3, 3 to 4 and 4 to 1.
    void drawOutline(render::Canvas& canvas, render::Rgb colour) const;
};

}  // namespace regolith::gases
