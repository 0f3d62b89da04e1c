#include "engine/fluid/solver_params.h"

#include <algorithm>
#include <cmath>

#include "engine/fluid/kernels.h"
#include "engine/physics/units.h"

namespace regolith::fluid {

namespace {

// The smallest radius the solver accepts, in pixels; below it the field would be all particles and no
// room, and a zero radius would divide by zero.
constexpr float kMinRadiusPixels = 0.5f;
// Below this the liquid barely falls and its weight would no longer be a useful scale for its mass.
constexpr float kMinGravityScale = 0.05f;
// How fast a bouncing field's particles lose speed, per second and unit of damping: at damping 10 a
// gas keeps 86 % of its speed each second, so it spreads while its stream runs and settles after.
constexpr float kGasSlowingPerDamping = 0.015f;

struct RestState {
    float density;          // kernel sum, self included
    float gradientSquares;  // the density constraint's stiffness
};

// A particle inside a settled pool, taken as a triangular lattice holding one particle per
// spacing² of area. Its kernel sums set the rest density and the scale of the constraint.
RestState restState(float spacing, float reach) {
    const float pitch = spacing * std::sqrt(2.0f / std::sqrt(3.0f));
    const int rings = static_cast<int>(reach / pitch) + 2;
    RestState rest{densityKernel(0.0f), 0.0f};
    float slopes = 0.0f;
    for (int row = -rings; row <= rings; ++row) {
        for (int column = -rings; column <= rings; ++column) {
            if (row == 0 && column == 0) continue;
            const float x = (static_cast<float>(column) + 0.5f * static_cast<float>(row)) * pitch;
            const float y = static_cast<float>(row) * pitch * std::sqrt(3.0f) * 0.5f;
            const float q = std::sqrt(x * x + y * y) / reach;
            if (q >= 1.0f) continue;
            rest.density += densityKernel(q);
            const float slope = pressureSlope(q) / reach;
            slopes += slope * slope;
        }
    }
    rest.gradientSquares = slopes / (rest.density * rest.density);
    return rest;
}

}  // namespace

SolverParams deriveParams(const FieldSettings& field, float dt) {
    SolverParams p{};
    p.radius = physics::toMetres(std::max(field.radius, kMinRadiusPixels));
    p.spacing = 1.5f * p.radius;
    // One ring of neighbours and the near edge of the next: enough for a smooth density, and few
    // enough pairs to keep a big pool inside its time budget.
    p.reach = 1.8f * p.spacing;
    p.wallDistance = 0.5f * p.spacing;
    p.liquidDensity = std::max(field.density, 0.0f);
    // A settled pool holds one particle per spacing² of area. The liquid falls with the field's
    // gravity scale, so its weight, and with it every push it gives a body, is that scale short of a
    // Box2D body's of the same mass; dividing it out makes the liquid push bodies like a body of the
    // field density would.
    p.particleMass = p.liquidDensity * p.spacing * p.spacing / std::max(field.gravityScale, kMinGravityScale);
    const RestState rest = restState(p.spacing, p.reach);
    p.restDensity = rest.density;
    p.pressureIterations = 4;
    // The constraint's stiffness is taken at rest for every particle, and tripled: the corrections
    // that neighbours add up in one Jacobi iteration would otherwise overshoot, and a resting pool
    // would start to boil. A particle short of neighbours is softer than that, so it is corrected
    // less than fully, which is the safe side.
    p.inverseStiffness = 1.0f / (3.0f * rest.gradientSquares);
    p.approachDamping = std::clamp(0.05f * field.damping, 0.0f, 1.0f);
    p.approachDampingQuadratic = 3.0f;
    p.liquidShare = 0.2f;
    p.viscousShare = 0.6f;
    p.liquidCore = 0.6f;
    p.powderFriction = 0.5f;
    p.colourMixing = 0.05f;
    p.springStiffness = 0.3f;
    p.elasticStiffness = 0.1f;
    p.maxPushSpeed = 0.05f * p.spacing / dt;
    p.pushGravities = 4.0f;
    // A spout's stream widens to its proper width within a few steps; after that a particle's
    // overlap is its own doing.
    p.settleRate = 1.0f / 10.0f;
    // A spout's particle, made a few px behind the one before, stays below this; a grid made at
    // two thirds of the spacing starts near twice the rest density.
    p.crowdedDensity = 1.3f * p.restDensity;
    p.restitution = std::clamp(field.restitution, 0.0f, 1.0f);
    // Box2D's own restitution threshold: slower touches do not bounce, so a settled gas can rest.
    p.bounceSpeed = 1.0f;
    // A gas that only bounced would never lose the energy its stream brings; it loses it evenly
    // instead of where particles meet, which would clump it (docs/fluid.md).
    p.speedKept =
        p.restitution > 0.0f ? std::exp(-kGasSlowingPerDamping * std::max(field.damping, 0.0f) * dt) : 1.0f;
    p.maxSpeed = 4.0f * p.reach / dt;
    // A quarter spacing per iteration lets a crushed crowd open up over a few steps, while one
    // iteration's overshoot cannot throw a particle past its neighbour.
    p.maxShift = 0.25f * p.spacing;
    // Liquids slide along walls; only a share of the fixture's friction reaches them, enough to calm
    // a film on a slope and a slosh in a tank without gluing either there.
    p.liquidFrictionShare = 0.5f;
    // The most the pressure iterations of one step can move a particle.
    p.planeReach = 1.0f;
    p.liningReach = 0.5f;
    p.liningDrag = 0.1f;
    // Along the surface half of it: enough to calm a floating hull's roll, little enough that a
    // vessel a lift carries pours its water nearly as freely as one standing still.
    p.liningSlipDrag = 0.5f;
    return p;
}

}  // namespace regolith::fluid
