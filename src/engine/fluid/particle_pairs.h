#pragma once
// Neighbour pairs, found once per step, and the passes that work over them. Pairs hold sorted
// indices into the WorkSet, and come sorted by their first particle.
#include <cmath>
#include <cstdint>
#include <span>
#include <vector>

#include "engine/fluid/neighbour_grid.h"
#include "engine/fluid/solver_params.h"
#include "engine/fluid/work_set.h"

namespace regolith::fluid {

enum PairMode : std::uint8_t {
    kPairPressure = 1,   // the density constraint
    kPairKeepApart = 2,  // members of two different groups: also a contact push, so they do not mix
    kPairPowder = 4,     // contact push and friction instead of pressure
    kPairViscous = 8,
    kPairMixing = 16,
};

struct ParticlePair {
    int i, j;
    std::uint8_t mode;
};

// The grid's cells are this many times finer than the interaction radius: a finer grid means fewer
// candidates to reject for the same pairs.
inline constexpr int kCellsPerReach = 2;

class PairList {
  public:
    void reserve(int particles);
    // groupIsRigid[g] tells whether group g moves as one body; pairs inside one rigid group carry no
    // dynamics, only colour.
    void find(const NeighbourGrid& grid, const WorkSet& work, float reach,
              std::span<const std::uint8_t> groupIsRigid);
    std::span<const ParticlePair> pairs() const { return {pairs_.data(), count_}; }
    int capacity() const { return static_cast<int>(pairs_.size()); }

  private:
    std::vector<ParticlePair> pairs_;
    std::size_t count_ = 0;
};

struct Separation {
    float nx, ny, distance;
};

// Unit vector from i to j and their distance. Coincident particles get a direction that depends
// only on their indices, so that a stack of them fans out instead of staying put.
inline Separation separation(const float* x, const float* y, int i, int j) {
    constexpr float kCoincident = 1e-6f;  // metres
    const float dx = x[j] - x[i], dy = y[j] - y[i];
    const float d = std::sqrt(dx * dx + dy * dy);
    if (d > kCoincident) {
        const float inverse = 1.0f / d;
        return {dx * inverse, dy * inverse, d};
    }
    const float angle = static_cast<float>((i * 7919 + j * 104729) % 6283) * 0.001f;
    return {std::cos(angle), std::sin(angle), 0.0f};
}

// Velocity pass, before positions are predicted: neighbours closing in lose part of their approach
// speed (more of it the higher the field's damping), and neighbours share velocity, a little for
// every liquid so that waves die out, much more for viscous ones.
void exchangeVelocity(std::span<const ParticlePair> pairs, WorkSet& work, const SolverParams& p, float dt);
// Position pass, after the pressure: pairs closer than their contact distance are pushed towards it,
// and powder grains grip each other.
void repelContacts(std::span<const ParticlePair> pairs, WorkSet& work, const SolverParams& p);
// Colours live in the store; slots come from the WorkSet.
void mixColours(std::span<const ParticlePair> pairs, const WorkSet& work, float reach, float rate,
                std::span<float> red, std::span<float> green, std::span<float> blue);

}  // namespace regolith::fluid
