#pragma once
// Neighbour pairs, found once per step, and the passes that work over them. The pairs of particle i
// (a sorted index into the WorkSet) are the runs [start[i], start[i + 1]) of the other and mode
// arrays, and i is the smaller index of each of its pairs: every pair is stored once.
#include <algorithm>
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

// The pairs as runs per first particle. Arrays of plain numbers rather than a struct per pair, so a
// pass reads only what it needs.
struct PairRuns {
    std::span<const int> start;  // particles + 1 offsets
    std::span<const int> other;  // the second particle of each pair
    std::span<const std::uint8_t> mode;
    int particles() const { return static_cast<int>(start.size()) - 1; }
};

// The grid's cells are this many times finer than the interaction radius: a finer grid means fewer
// candidates to reject for the same pairs.
inline constexpr int kCellsPerReach = 2;

class PairList {
  public:
    void reserve(int particles);
    // groupIsRigid[g] tells whether group g moves as one body; pairs inside one rigid group carry no
    // dynamics, only colour. onRun(i, others, modes) is called for each particle as soon as its run
    // is complete, while its neighbours are still in cache; the runs of smaller particles come first.
    template <class OnRun>
    void find(const NeighbourGrid& grid, const WorkSet& work, float reach,
              std::span<const std::uint8_t> groupIsRigid, OnRun&& onRun);
    int capacity() const { return static_cast<int>(other_.size()); }
    PairRuns runs() const {
        return {{start_.data(), static_cast<std::size_t>(particles_ + 1)},
                {other_.data(), count_},
                {mode_.data(), count_}};
    }

  private:
    int candidates(const NeighbourGrid& grid, const WorkSet& work, float reach2, int i);
    int keepModes(const WorkSet& work, std::span<const std::uint8_t> groupIsRigid, int i, int begin);

    std::vector<int> start_ = std::vector<int>(1, 0);
    std::vector<int> other_;
    std::vector<std::uint8_t> mode_;
    std::size_t count_ = 0;
    std::size_t limit_ = 0;  // the most pairs the list holds
    int particles_ = 0;
};

template <class OnRun>
void PairList::find(const NeighbourGrid& grid, const WorkSet& work, float reach,
                    std::span<const std::uint8_t> groupIsRigid, OnRun&& onRun) {
    count_ = 0;
    particles_ = work.size;
    start_[0] = 0;
    const float reach2 = reach * reach;
    for (int i = 0; i < work.size; ++i) {
        const int begin = static_cast<int>(count_);
        count_ += static_cast<std::size_t>(candidates(grid, work, reach2, i));
        // Water with no groups, the bulk of every scene, needs no look at flags: all its pairs press.
        if (work.allPlainWater) {
            std::fill(mode_.begin() + begin, mode_.begin() + static_cast<std::ptrdiff_t>(count_),
                      kPairPressure);
        } else {
            count_ = static_cast<std::size_t>(keepModes(work, groupIsRigid, i, begin));
        }
        start_[i + 1] = static_cast<int>(count_);
        const std::size_t length = count_ - static_cast<std::size_t>(begin);
        onRun(i, std::span<const int>(other_.data() + begin, length),
              std::span<const std::uint8_t>(mode_.data() + begin, length));
    }
}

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

// Velocity pass over one particle's run, before positions are predicted: neighbours closing in lose
// part of their approach speed (more of it the higher the field's damping), and neighbours share
// velocity, a little for every liquid so that waves die out, much more for viscous ones. Runs taken
// in order make a Gauss-Seidel sweep.
void exchangeVelocity(int i, std::span<const int> others, std::span<const std::uint8_t> modes, WorkSet& work,
                      const SolverParams& p, float dt);
// Position pass, after the pressure: pairs closer than their contact distance are pushed towards it,
// and powder grains grip each other.
void repelContacts(const PairRuns& pairs, WorkSet& work, const SolverParams& p);
// Colours live in the store; slots come from the WorkSet.
void mixColours(const PairRuns& pairs, const WorkSet& work, float reach, float rate, std::span<float> red,
                std::span<float> green, std::span<float> blue);

}  // namespace regolith::fluid
