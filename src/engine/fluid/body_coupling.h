#pragma once
// Particles against every fixture of the Box2D world, with momentum traded both ways. Fixtures are
// found afresh every step through the world's broad phase, so a frozen (disabled) body or a
// destroyed fixture stops taking part at once.
//
// collide() sweeps each particle's path of this step against the fixtures near it and pushes it
// clear; against a dynamic body the push is shared by mass and the body takes its part as an
// impulse at the contact, which is how a body feels drag and splashes and how it shoves the liquid.
// It also keeps, per particle, the two nearest surfaces within reach as planes: the pressure
// iterations that follow may shove a particle towards a wall, and holdToPlanes() keeps it on its
// side between iterations, so the pressure solve feels the wall instead of fighting it.
//
// Buoyancy is not left to those pushes: a stiff liquid would carry any body like a floor. Instead
// every particle lining a dynamic body presses on it with the hydrostatic pressure of its depth
// below the free surface next to the body, over one spacing of the body's outline, so the body
// feels the weight of the liquid it displaces: it floats when lighter than the field density and
// sinks when denser.
//
// In a field that bounces (a gas), a particle that strikes a surface faster than the bounce speed
// leaves it with the field's restitution of its approach speed, relative to the surface, and a
// dynamic body takes the momentum; the gas presses on bodies through these bounces alone.
#include <box2d/box2d.h>

#include <vector>

#include "engine/fluid/neighbour_grid.h"
#include "engine/fluid/solver_params.h"
#include "engine/fluid/work_set.h"

namespace regolith::fluid {

class BodyCoupling {
  public:
    BodyCoupling();
    void reserve(int particles);
    // gravity: the world's, unscaled; buoyancy weighs the liquid like a body of the field density.
    void collide(b2World& world, const NeighbourGrid& grid, WorkSet& work, const SolverParams& p,
                 b2Vec2 gravity, float dt);
    void holdToPlanes(WorkSet& work) const;

    // What the coupling needs of a fixture's body, looked up once per fixture and step.
    struct BodyResponse {
        b2Body* body;
        bool dynamic;
        float inverseMass;
        float inverseInertia;  // about the centre of mass
        float friction;        // the fixture's
    };

  private:
    struct Plane {
        float nx, ny, offset;  // the particle keeps n · x >= offset
        float gap;             // how far inside its clear zone the particle was; the nearest surfaces win
        float share;           // of each push that the particle takes; a dynamic body would take the rest
    };
    static Plane noPlane();
    struct Surface {
        float level;  // y of the free surface next to the fixture being lined, or no level at all
        bool wet;
    };

    // What one step's sweep needs to know, worked out once.
    struct Sweep {
        float clearance;    // how close a particle's centre may come to a surface
        float planeMargin;  // how much farther a surface still gives it a plane
        float reach;        // the two together
        float drift;        // how far any particle strayed from where the grid filed it
        float pressurePerDepth;
        float dt;
    };

    template <class Visit>
    void forEachChildNear(const b2AABB& bounds, float dt, Visit&& visit) const;
    void collideChild(const b2Fixture& fixture, int child, const BodyResponse& body,
                      const b2Transform& before, const NeighbourGrid& grid, WorkSet& work,
                      const SolverParams& p, const Sweep& sweep);
    // Particle k against one fixture child. `again`: a second look, after a surface it crossed put it
    // back; the body was lined on the first.
    void meet(const b2Fixture& fixture, int child, const BodyResponse& body, const b2Transform& before,
              const NeighbourGrid& grid, WorkSet& work, int k, const SolverParams& p, const Sweep& sweep,
              bool again);
    void meetPutBackAgain(const NeighbourGrid& grid, WorkSet& work, const SolverParams& p, const Sweep& sweep,
                          const b2AABB& bounds);
    void press(const BodyResponse& body, const NeighbourGrid& grid, const b2AABB& box, b2Vec2 point, b2Vec2 n,
               const Sweep& sweep) const;
    void keepNearest(int particle, const Plane& plane);
    void findSurfaceTops(const NeighbourGrid& grid, const WorkSet& work);
    Surface surfaceBeside(const NeighbourGrid& grid, const b2AABB& box, float x) const;

    std::vector<b2Fixture*> fixtures_;
    std::vector<Plane> planes_;
    std::vector<b2Vec2> bounced_;   // m/s each particle's surfaces gave back this step, along their normals
    std::vector<int> putBack_;      // particles that a surface they crossed this step put back
    std::vector<float> columnTop_;  // highest particle in each grid column
};

}  // namespace regolith::fluid
