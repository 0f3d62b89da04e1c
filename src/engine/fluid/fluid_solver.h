#pragma once
// One step of the fluid: gather the live particles sorted by cell, find their pairs once, run the
// velocity passes, predict, relax positions (springs, pressure, powder, shapes, bodies), and take
// the new velocities from how far each particle actually moved.
#include <box2d/box2d.h>

#include <vector>

#include "engine/fluid/body_coupling.h"
#include "engine/fluid/incompressibility.h"
#include "engine/fluid/neighbour_grid.h"
#include "engine/fluid/particle_groups.h"
#include "engine/fluid/particle_pairs.h"
#include "engine/fluid/particle_store.h"
#include "engine/fluid/solver_params.h"
#include "engine/fluid/work_set.h"

namespace regolith::fluid {

class FluidSolver {
  public:
    // Grows the step's buffers ahead of time, so that the step itself never allocates.
    void reserve(int slots);
    void step(b2World& world, ParticleStore& store, GroupSet& groups, const SolverParams& p, b2Vec2 gravity,
              float dt);

  private:
    void gather(const ParticleStore& store, b2Vec2 gravity, float dt, float reach, float speedKept,
                float fieldDensity);
    // kConstants: also the arrays that settled plain water holds the same for every particle.
    template <bool kConstants>
    void gatherInto(const ParticleStore& store, b2Vec2 gravity, float dt, float speedKept, float fieldDensity);
    void markCrowds(const PairRuns& pairs, const SolverParams& p);
    void limitPushSpeed(const SolverParams& p, float gravity, float dt);
    void scatter(ParticleStore& store, const SolverParams& p, float dt);

    WorkSet work_;
    NeighbourGrid grid_;
    PairList pairs_;
    PressureSolver pressure_;
    BodyCoupling bodies_;
    std::vector<float> predictedX_, predictedY_;  // live order, the grid's sort keys
    std::vector<int> slotToWork_;
    int reserved_ = 0;
    bool settledPlainHeld_ = false;  // the work set holds settled plain water's constants throughout
};

}  // namespace regolith::fluid
