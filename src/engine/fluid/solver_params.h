#pragma once
// The solver's working numbers for one field, in metres and per-step fractions. Every tuned constant
// of the solver is set in deriveParams(), with the reason for its value. The liquid itself is
// scale-free: every length is a multiple of the particle spacing, so a field of radius 4 behaves like
// one of radius 16 seen from closer. Density only changes what the liquid trades with bodies, and
// damping how quickly colliding particles lose their approach speed, or, in a field that bounces (a
// gas), how quickly every particle loses its speed.
#include "engine/fluid/particle_types.h"

namespace regolith::fluid {

struct SolverParams {
    float radius;         // metres
    float spacing;        // rest distance between neighbours, the group lattice pitch (1.5 × radius)
    float reach;          // interaction radius h
    float wallDistance;   // how close a particle's centre comes to a surface
    float liquidDensity;  // kg/m², the field density: what the liquid weighs per area for buoyancy
    float particleMass;   // kg, as it pushes bodies: the liquid pushes like a body of the field density
    float restDensity;    // kernel sum (self included) of a particle in a settled pool
    int pressureIterations;
    float inverseStiffness;          // density multiplier per unit of excess density
    float approachDamping;           // fraction of their approach speed two neighbours lose per step
    float approachDampingQuadratic;  // extra loss for fast approaches, per reach-per-step of speed
    float liquidShare;               // fraction of relative velocity liquid neighbours share per step
    float viscousShare;              // the same for viscous liquids
    float liquidCore;                // closest two liquid particles come, in spacings
    float powderFriction;            // Coulomb coefficient between grains
    float colourMixing;              // fraction of the colour difference touching mixers share per step
    float springStiffness;           // fraction of a spring's stretch undone per step, at strength 1
    float elasticStiffness;          // fraction of the way back to shape per step, at strength 1
    float maxPushSpeed;              // m/s; the most speed pressure alone may give a particle at rest
    float pushGravities;             // and the most it may add per second, in the field's gravities
    float settleRate;                // freshness a new particle loses per step
    float crowdedDensity;            // kernel sum that marks a particle as made in a crowd
    float restitution;               // share of its approach speed a particle gives back on impact
    float bounceSpeed;               // m/s; slower impacts do not bounce
    float speedKept;                 // share of its speed a particle keeps per step (bouncing fields)
    float maxSpeed;                  // m/s; a guard against runaway, far above anything the scenes use
    float maxShift;                  // metres; the most one pressure iteration moves a particle
    float liquidFrictionShare;       // of a fixture's friction that water feels (powder, viscous: all)
    float planeReach;                // spacings beyond its clearance within which a surface gives a plane
    float liningReach;               // spacings beyond its clearance within which a particle lines a body
    float liningDrag;      // share of relative velocity a lining particle and its body lose per step
    float liningSlipDrag;  // of that drag, the part that acts along the body's surface
};

SolverParams deriveParams(const FieldSettings& field, float dt);

}  // namespace regolith::fluid
