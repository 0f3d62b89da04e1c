#include "engine/fluid/fluid_solver.h"

#include <algorithm>
#include <cmath>

namespace regolith::fluid {

void FluidSolver::reserve(int slots) {
    if (slots <= reserved_) return;
    reserved_ = std::max(slots, 2 * reserved_);
    work_.reserve(reserved_);
    grid_.reserve(reserved_);
    pairs_.reserve(reserved_);
    pressure_.reserve(reserved_, pairs_.capacity());
    bodies_.reserve(reserved_);
    predictedX_.reserve(reserved_);
    predictedY_.reserve(reserved_);
    slotToWork_.reserve(reserved_);
}

namespace {

// Of a particle as dense as the field, 1: pushes split evenly.
float inverseMassOf(float density, float fieldDensity) {
    return density > 0.0f && fieldDensity > 0.0f ? fieldDensity / density : 1.0f;
}

}  // namespace

void FluidSolver::gather(const ParticleStore& store, b2Vec2 gravity, float dt, float reach, float speedKept,
                         float fieldDensity) {
    const auto live = store.liveSlots();
    const int n = static_cast<int>(live.size());
    predictedX_.resize(n);
    predictedY_.resize(n);
    int freshCount = 0;
    bool allPlainWater = true, uniformMass = true;
    for (int k = 0; k < n; ++k) {
        const int slot = live[k];
        predictedX_[k] = store.x[slot] + (store.vx[slot] + gravity.x * dt) * dt;
        predictedY_[k] = store.y[slot] + (store.vy[slot] + gravity.y * dt) * dt;
        freshCount += static_cast<int>(store.freshness[slot] > 0.0f);
        allPlainWater &= store.flags[slot] == kWater && store.group[slot] == kNoGroup;
        uniformMass &= inverseMassOf(store.density[slot], fieldDensity) == 1.0f;
    }
    // Sorting by where particles are headed finds the pairs that will meet during this step.
    grid_.build(predictedX_, predictedY_, reach / kCellsPerReach);
    // Settled plain water, most steps of every scene, has the same flags, group, freshness, crowd
    // mark and mass for every particle. Once the work set holds those for all its places, in
    // whatever order, they need not be written again.
    const bool settledPlain = freshCount == 0 && allPlainWater && uniformMass;
    const bool constantsHeld = settledPlain && settledPlainHeld_ && work_.size == n;
    settledPlainHeld_ = settledPlain;
    work_.resize(n);
    slotToWork_.assign(store.slotCount(), -1);
    work_.freshCount = freshCount;
    work_.allPlainWater = allPlainWater;
    work_.uniformMass = uniformMass;
    if (constantsHeld) {
        gatherInto<false>(store, gravity, dt, speedKept, fieldDensity);
    } else {
        gatherInto<true>(store, gravity, dt, speedKept, fieldDensity);
    }
}

// Walked in the store's order, so that the reads run through the store's arrays one after the other
// and only the writes land out of order: in a field larger than the caches, a load out of order
// stalls the walk and a store out of order does not. The arrays are taken as plain pointers: a store
// through the byte array of crowd marks may alias anything, and would have every array's address
// read again per particle.
template <bool kConstants>
void FluidSolver::gatherInto(const ParticleStore& store, b2Vec2 gravity, float dt, float speedKept,
                             float fieldDensity) {
    const auto live = store.liveSlots();
    const int n = static_cast<int>(live.size());
    const auto rank = grid_.rank();
    float* x0 = work_.x0.data();
    float* y0 = work_.y0.data();
    float* vx = work_.vx.data();
    float* vy = work_.vy.data();
    float* sx = work_.sx.data();
    float* sy = work_.sy.data();
    unsigned* flags = work_.flags.data();
    int* group = work_.group.data();
    float* freshness = work_.freshness.data();
    std::uint8_t* crowded = work_.crowded.data();
    float* inverseMass = work_.inverseMass.data();
    int* workSlot = work_.slot.data();
    int* slotToWork = slotToWork_.data();
    const float* storeX = store.x.data();
    const float* storeY = store.y.data();
    const float* storeVx = store.vx.data();
    const float* storeVy = store.vy.data();
    const unsigned* storeFlags = store.flags.data();
    const int* storeGroup = store.group.data();
    const float* storeFreshness = store.freshness.data();
    const unsigned char* storeCrowd = store.madeInCrowd.data();
    const float* storeDensity = store.density.data();
    const float* predictedX = predictedX_.data();
    const float* predictedY = predictedY_.data();
    for (int k = 0; k < n; ++k) {
        const int s = rank[k], slot = live[k];
        x0[s] = storeX[slot];
        y0[s] = storeY[slot];
        vx[s] = storeVx[slot] * speedKept + gravity.x * dt;
        vy[s] = storeVy[slot] * speedKept + gravity.y * dt;
        sx[s] = predictedX[k];
        sy[s] = predictedY[k];
        if constexpr (kConstants) {
            flags[s] = storeFlags[slot];
            group[s] = storeGroup[slot];
            freshness[s] = storeFreshness[slot];
            crowded[s] = storeCrowd[slot];
            inverseMass[s] = inverseMassOf(storeDensity[slot], fieldDensity);
        }
        workSlot[s] = slot;
        slotToWork[slot] = s;
    }
}

void FluidSolver::scatter(ParticleStore& store, const SolverParams& p, float dt) {
    const float inverseDt = 1.0f / dt;
    // Plain pointers for the reason given in gather: the crowd marks are bytes.
    float* x = store.x.data();
    float* y = store.y.data();
    float* vxOut = store.vx.data();
    float* vyOut = store.vy.data();
    float* freshness = store.freshness.data();
    unsigned char* madeInCrowd = store.madeInCrowd.data();
    const float maxSpeed = p.maxSpeed, settleRate = p.settleRate;
    // With nothing fresh, the store's freshness and crowd marks are all zero and stay so.
    const bool anyFresh = work_.freshCount > 0;
    for (int s = 0; s < work_.size; ++s) {
        float vx = (work_.x[s] - work_.x0[s]) * inverseDt;
        float vy = (work_.y[s] - work_.y0[s]) * inverseDt;
        const float speed = std::sqrt(vx * vx + vy * vy);
        if (speed > maxSpeed) {
            vx *= maxSpeed / speed;
            vy *= maxSpeed / speed;
        }
        const int slot = work_.slot[s];
        x[slot] = work_.x[s];
        y[slot] = work_.y[s];
        vxOut[slot] = vx;
        vyOut[slot] = vy;
        if (anyFresh) {
            const float fresh = std::max(work_.freshness[s] - settleRate, 0.0f);
            freshness[slot] = fresh;
            madeInCrowd[slot] = fresh > 0.0f && work_.crowded[s];
        }
    }
}

// Pressure may turn a particle and slow it, but speeds it up only as much as a liquid's own weight
// could: by a few gravities' worth per step, or to maxPushSpeed from rest. A particle that pressure
// alone would launch faster was sitting on stored energy, such as the overlap of a freshly spawned
// grid, and releasing that as speed would blow the liquid apart. The excess still moves the
// particle, but counts as if it had started the step there.
//
// Fresh particles are left alone, with one exception: their overlap is settled without motion
// already, and holding back the one ahead in a spout's stream while the one behind may slow would
// pile the stream up at its spout. But a fresh particle made in a crowd far denser than a liquid
// stands (a block made at 8 px, a fill made over a pool) keeps the velocity it would have had
// without pressure: what little of the crowd's push is not settled without motion is still many
// times its weight, and would fling the crowd's edge out at hundreds of px/s.
void FluidSolver::limitPushSpeed(const SolverParams& p, float gravity, float dt) {
    const float gain = p.pushGravities * gravity * dt;
    for (int s = 0; s < work_.size; ++s) {
        const bool fresh = work_.freshness[s] > 0.0f;
        if (fresh && !work_.crowded[s]) continue;
        float dx = work_.x[s] - work_.x0[s], dy = work_.y[s] - work_.y0[s];
        float limit = std::max(work_.freeSpeed[s] + gain, p.maxPushSpeed) * dt;
        if (fresh) {
            dx -= work_.freeX[s];
            dy -= work_.freeY[s];
            limit = 0.0f;
        }
        const float travel = std::sqrt(dx * dx + dy * dy);
        if (travel <= limit) continue;
        const float unspent = 1.0f - limit / travel;
        work_.x0[s] += unspent * dx;
        work_.y0[s] += unspent * dy;
    }
}

// A particle made inside a crowd, or beside one made with it, in its first step: one that later runs
// into a crowd was not made in it, and one made beside older, pressed water (a spout's next
// particle) was not made in a crowd either.
void FluidSolver::markCrowds(const PairRuns& pairs, const SolverParams& p) {
    auto firstStep = [&](int s) { return work_.freshness[s] >= 1.0f; };
    auto dense = [&](int s) { return work_.density[s] >= p.crowdedDensity; };
    for (int i = 0; i < work_.size; ++i) work_.crowded[i] |= firstStep(i) && dense(i);
    for (int i = 0; i < work_.size; ++i) {
        for (int k = pairs.start[i]; k < pairs.start[i + 1]; ++k) {
            const int j = pairs.other[k];
            const bool bothNew = firstStep(i) && firstStep(j);
            work_.crowded[i] |= bothNew && dense(j);
            work_.crowded[j] |= bothNew && dense(i);
        }
    }
}

void FluidSolver::step(b2World& world, ParticleStore& store, GroupSet& groups, const SolverParams& p,
                       b2Vec2 gravity, float dt) {
    const b2Vec2 worldGravity = world.GetGravity();
    gather(store, gravity, dt, p.reach, p.speedKept, p.liquidDensity);
    pairs_.find(grid_, work_, p.reach, groups.rigidFlags(),
                [&](int i, std::span<const int> others, std::span<const std::uint8_t> modes) {
                    exchangeVelocity(i, others, modes, work_, p, dt);
                });
    const PairRuns pairs = pairs_.runs();

    for (int s = 0; s < work_.size; ++s) {
        work_.x[s] = work_.x0[s] + work_.vx[s] * dt;
        work_.y[s] = work_.y0[s] + work_.vy[s] * dt;
    }

    groups.pullSprings(work_, slotToWork_);
    bodies_.collide(world, grid_, work_, p, worldGravity, dt);
    // The length as hypot works it out for finite numbers, squares summed and rooted in double, but
    // written out so that the loop needs no call per particle and can take several at once.
    for (int s = 0; s < work_.size; ++s) {
        const float freeX = work_.x[s] - work_.x0[s], freeY = work_.y[s] - work_.y0[s];
        work_.freeX[s] = freeX;
        work_.freeY[s] = freeY;
        const double squares = static_cast<double>(freeX) * freeX + static_cast<double>(freeY) * freeY;
        work_.freeSpeed[s] = static_cast<float>(std::sqrt(squares)) / dt;
    }
    pressure_.measure(pairs, work_, p);
    if (work_.freshCount > 0) markCrowds(pairs, p);
    for (int i = 0; i < p.pressureIterations; ++i) {
        if (i > 0) pressure_.remeasure(work_, p);
        pressure_.push(work_, p);
        bodies_.holdToPlanes(work_);
    }
    repelContacts(pairs, work_, p);
    limitPushSpeed(p, gravity.Length(), dt);
    groups.matchShapes(work_, slotToWork_, false);
    bodies_.holdToPlanes(work_);
    // The holds may have bent a rigid group; put it straight again.
    groups.matchShapes(work_, slotToWork_, true);

    // Plain water carries no colour-mixing flag, so the bulk of every scene skips the colour pass.
    if (!work_.allPlainWater)
        mixColours(pairs, work_, p.reach, p.colourMixing, store.red, store.green, store.blue);
    scatter(store, p, dt);
}

}  // namespace regolith::fluid
