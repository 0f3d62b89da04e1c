#pragma once
// The liquid's pressure as a position constraint (position-based fluids, Macklin and Müller 2013):
// no particle's kernel density may exceed the rest density. measure() finds the densities and, for
// each particle, the multiplier that would bring it back to rest; push() moves every pair apart by
// the sum of both multipliers. The constraint only pushes, so a free surface does not pull itself
// into clumps.
//
// Pair geometry is measured once per step. Between iterations the particles move by a fraction of
// a spacing, so remeasure() updates the densities to first order from how far each pair's distance
// changed, without a square root or a kernel per pair.
//
// A particle made inside its neighbours' spacing, as grids and spouts make them, sits on energy it
// never had as motion; pushed apart at once it would be launched. While particles are fresh, the
// part of the pressure that only undoes that overlap moves them without setting them in motion.
#include <span>
#include <vector>

#include "engine/fluid/particle_pairs.h"
#include "engine/fluid/solver_params.h"
#include "engine/fluid/work_set.h"

namespace regolith::fluid {

class PressureSolver {
  public:
    void reserve(int particles, int pairs);
    void measure(const PairRuns& pairs, WorkSet& work, const SolverParams& p);
    void push(WorkSet& work, const SolverParams& p);
    void remeasure(WorkSet& work, const SolverParams& p);

  private:
    template <bool kSettling>
    void measurePairs(const PairRuns& pairs, WorkSet& work, const SolverParams& p);
    template <bool kSettling, bool kWeighted>
    void pushPairs(WorkSet& work, const SolverParams& p);
    void updateMultipliers(WorkSet& work, const SolverParams& p) const;

    // The pairs in reach when the step's geometry was measured, as runs per first particle like
    // the PairList's, and what the iterations need of each.
    std::vector<int> start_ = std::vector<int>(1, 0), other_;
    std::vector<float> unitX_, unitY_;  // from i to j
    std::vector<float> slope_;          // of the pressure kernel, over reach and rest density
    std::vector<float> densitySlope_;   // of the density kernel per metre, for the first-order updates
    std::vector<float>
        closing_;  // while fresh particles settle: how far the pair closed in this step, not yet stopped
};

}  // namespace regolith::fluid
