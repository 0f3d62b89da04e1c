#include "engine/fluid/body_coupling.h"

#include <algorithm>
#include <cmath>

#include "engine/fluid/particle_types.h"
#include "engine/fluid/surface_contact.h"

namespace regolith::fluid {

namespace {

constexpr float kNoPlane = -b2_maxFloat;
constexpr int kPlanesPerParticle = 2;
constexpr float kNoTop = b2_maxFloat;

class FixtureCollector final : public b2QueryCallback {
  public:
    explicit FixtureCollector(std::vector<b2Fixture*>& out) : out_(out) {}
    bool ReportFixture(b2Fixture* fixture) override {
        // Sensors, and fixtures whose filter meets nothing (hidden pins), leave the liquid alone too.
        if (!fixture->IsSensor() && fixture->GetFilterData().maskBits != 0) out_.push_back(fixture);
        return true;
    }

  private:
    std::vector<b2Fixture*>& out_;
};

// Where the body stood before the Box2D step that came just before this one: its centre and angle
// moved on with its new velocities.
b2Transform transformBefore(const b2Body& body, float dt) {
    const b2Rot rotation(body.GetAngle() - dt * body.GetAngularVelocity());
    const b2Vec2 centre = body.GetWorldCenter() - dt * body.GetLinearVelocity();
    return {centre - b2Mul(rotation, body.GetLocalCenter()), rotation};
}

BodyCoupling::BodyResponse responseOf(b2Fixture* fixture) {
    b2Body* body = fixture->GetBody();
    BodyCoupling::BodyResponse r{body, body->GetType() == b2_dynamicBody && body->GetMass() > 0.0f, 0.0f,
                                 0.0f, fixture->GetFriction()};
    if (r.dynamic) {
        const float mass = body->GetMass();
        const float centralInertia =
            body->GetInertia() - mass * b2Dot(body->GetLocalCenter(), body->GetLocalCenter());
        r.inverseMass = 1.0f / mass;
        r.inverseInertia = centralInertia > 0.0f ? 1.0f / centralInertia : 0.0f;
    }
    return r;
}

// What particle k weighs in its pushes on bodies: a field particle's mass, scaled by its own density.
float massOf(const WorkSet& w, int k, const SolverParams& p) {
    return p.particleMass / w.inverseMass[k];
}

// Of a push along n at point, the share the particle takes: all of it against a static or kinematic
// body, by inverse mass (the body's seen through its lever arm) against a dynamic one.
float particleShare(const BodyCoupling::BodyResponse& body, b2Vec2 point, b2Vec2 n, float particleMass) {
    if (!body.dynamic) return 1.0f;
    const float inverseParticleMass = 1.0f / particleMass;
    const float arm = b2Cross(point - body.body->GetWorldCenter(), n);
    const float inverseBodyMass = body.inverseMass + body.inverseInertia * arm * arm;
    return inverseParticleMass / (inverseParticleMass + inverseBodyMass);
}

// How much faster than `after` the particle must leave the surface, along n, to give back the
// field's restitution of the speed it came in with; 0 for a liquid and for a slow touch. Relative to
// the surface's own motion. `bounced` is what earlier contacts of this step already gave back, so a
// particle that meets two links of one chain bounces once.
float bounceSpeed(const SurfaceContact& contact, b2Vec2 from, b2Vec2 to, b2Vec2 moved, b2Vec2 bounced,
                  b2Vec2 surface, float dt, const SolverParams& p) {
    if (p.restitution <= 0.0f) return 0.0f;
    const b2Vec2 n = contact.normal;
    const float incoming = b2Dot((1.0f / dt) * (to - from) + bounced - surface, n);
    if (incoming >= -p.bounceSpeed) return 0.0f;
    const float after = b2Dot((1.0f / dt) * (moved - from) + bounced - surface, n);
    return std::max(-p.restitution * incoming - after, 0.0f);
}

// Where a particle's centre can be to feel the child: the child's box widened by the reach.
b2AABB reachBox(const b2Fixture& fixture, int child, float reach) {
    const b2AABB& box = fixture.GetAABB(child);
    return {box.lowerBound - b2Vec2(reach, reach), box.upperBound + b2Vec2(reach, reach)};
}

// Whether particle k's path of the step comes into the box at all.
bool pathNear(const WorkSet& w, int k, const b2AABB& box) {
    return std::max(w.x[k], w.x0[k]) >= box.lowerBound.x && std::min(w.x[k], w.x0[k]) <= box.upperBound.x &&
           std::max(w.y[k], w.y0[k]) >= box.lowerBound.y && std::min(w.y[k], w.y0[k]) <= box.upperBound.y;
}

void respond(const BodyCoupling::BodyResponse& body, const SurfaceContact& contact, float depth, float share,
             b2Vec2 point, WorkSet& w, int k, b2Vec2& bounced, float dt, const SolverParams& p) {
    const b2Vec2 from(w.x0[k], w.y0[k]);
    const b2Vec2 to(w.x[k], w.y[k]);
    const b2Vec2 n = contact.normal;
    const float forced = std::min(contact.forced, depth);
    const float push = forced + share * (depth - forced);
    b2Vec2 moved = to + push * n;
    const b2Vec2 surface = body.body->GetLinearVelocityFromWorldPoint(point);

    // Coulomb friction against the surface's own motion, bounded by how hard the particle was pushed.
    const b2Vec2 relative = (1.0f / dt) * (moved - from) - surface;
    const b2Vec2 slip = relative - b2Dot(relative, n) * n;
    const float slipSpeed = slip.Length();
    if (slipSpeed > 0.0f) {
        const float friction =
            ((w.flags[k] & (kPowder | kViscous)) ? 1.0f : p.liquidFrictionShare) * body.friction;
        const float grip = std::min(slipSpeed, friction * push / dt);
        moved -= (share * grip * dt / slipSpeed) * slip;
    }
    const b2Vec2 bounce = (share * bounceSpeed(contact, from, to, moved, bounced, surface, dt, p)) * n;
    bounced += bounce;
    if (body.dynamic) {
        body.body->ApplyLinearImpulse(-massOf(w, k, p) * ((1.0f / dt) * (moved - to) + bounce), point, true);
    }
    w.x[k] = moved.x;
    w.y[k] = moved.y;
}

// A particle lining a dynamic body drags on it, and it on the particle: part of their relative
// velocity goes, shared by mass, so a body moving through the liquid slows and bobbing dies out.
// Across the surface the whole drag acts; along it only a share, so water flows along the walls
// of a vessel that a lift carries instead of being held to them.
void drag(const BodyCoupling::BodyResponse& body, float share, b2Vec2 point, b2Vec2 n, WorkSet& w, int k,
          float dt, const SolverParams& p) {
    const b2Vec2 velocity((w.x[k] - w.x0[k]) / dt, (w.y[k] - w.y0[k]) / dt);
    const b2Vec2 relative = velocity - body.body->GetLinearVelocityFromWorldPoint(point);
    const b2Vec2 across = b2Dot(relative, n) * n;
    const b2Vec2 change = (p.liningDrag * share) * (across + p.liningSlipDrag * (relative - across));
    w.x[k] -= change.x * dt;
    w.y[k] -= change.y * dt;
    body.body->ApplyLinearImpulse(massOf(w, k, p) * change, point, true);
}

}  // namespace

BodyCoupling::Plane BodyCoupling::noPlane() {
    return {0.0f, 0.0f, 0.0f, kNoPlane, 1.0f};
}

BodyCoupling::BodyCoupling() {
    fixtures_.reserve(1024);
    columnTop_.reserve(4096);
}

void BodyCoupling::reserve(int particles) {
    planes_.reserve(kPlanesPerParticle * particles);
    bounced_.reserve(particles);
    putBack_.reserve(particles);
}

void BodyCoupling::findSurfaceTops(const NeighbourGrid& grid, const WorkSet& w) {
    columnTop_.assign(grid.columns(), kNoTop);
    for (int k = 0; k < w.size; ++k) {
        float& top = columnTop_[grid.columnAt(w.x[k])];
        top = std::min(top, w.y[k]);
    }
}

// The free surface beside a fixture, found in the nearest grid columns on either side of it that hold
// liquid, and taken as a straight line between the two sides. Falls to one side when only one holds
// any, and to none when the fixture stands in no liquid.
BodyCoupling::Surface BodyCoupling::surfaceBeside(const NeighbourGrid& grid, const b2AABB& box,
                                                  float x) const {
    const int columns = static_cast<int>(columnTop_.size());
    int left = grid.columnAt(box.lowerBound.x) - 1, right = grid.columnAt(box.upperBound.x) + 1;
    while (left >= 0 && columnTop_[left] == kNoTop) --left;
    while (right < columns && columnTop_[right] == kNoTop) ++right;
    const bool hasLeft = left >= 0, hasRight = right < columns;
    if (!hasLeft && !hasRight) return {0.0f, false};
    if (!hasLeft) return {columnTop_[right], true};
    if (!hasRight) return {columnTop_[left], true};
    const float t = std::clamp(
        (x - box.lowerBound.x) / std::max(box.upperBound.x - box.lowerBound.x, b2_epsilon), 0.0f, 1.0f);
    return {columnTop_[left] + t * (columnTop_[right] - columnTop_[left]), true};
}

// Every child of the fixtures found this step whose box meets the particles' bounds, with its body's
// response and where the body stood at the step's start.
template <class Visit>
void BodyCoupling::forEachChildNear(const b2AABB& bounds, float dt, Visit&& visit) const {
    for (b2Fixture* fixture : fixtures_) {
        const BodyResponse body = responseOf(fixture);
        const b2Transform before = transformBefore(*body.body, dt);
        for (int child = 0; child < fixture->GetShape()->GetChildCount(); ++child) {
            if (b2TestOverlap(fixture->GetAABB(child), bounds)) visit(*fixture, child, body, before);
        }
    }
}

void BodyCoupling::collide(b2World& world, const NeighbourGrid& grid, WorkSet& w, const SolverParams& p,
                           b2Vec2 gravity, float dt) {
    planes_.assign(kPlanesPerParticle * w.size, noPlane());
    bounced_.assign(w.size, b2Vec2(0.0f, 0.0f));
    if (w.size == 0) return;
    Sweep sweep{};
    sweep.clearance = p.wallDistance;
    sweep.planeMargin = p.planeReach * p.spacing;
    sweep.reach = sweep.clearance + sweep.planeMargin;
    // Hydrostatic pressure per metre of depth, over the length of outline one particle lines. Depth
    // is measured down the screen, as rooms' gravity points.
    sweep.pressurePerDepth = p.liquidDensity * gravity.y * p.spacing;
    sweep.dt = dt;
    // How far any particle's path strays from the point the grid filed it under.
    b2AABB bounds{{b2_maxFloat, b2_maxFloat}, {-b2_maxFloat, -b2_maxFloat}};
    for (int k = 0; k < w.size; ++k) {
        bounds.lowerBound = b2Min(bounds.lowerBound, b2Min(b2Vec2(w.x[k], w.y[k]), b2Vec2(w.x0[k], w.y0[k])));
        bounds.upperBound = b2Max(bounds.upperBound, b2Max(b2Vec2(w.x[k], w.y[k]), b2Vec2(w.x0[k], w.y0[k])));
        sweep.drift = std::max({sweep.drift, std::abs(w.x[k] - w.sx[k]), std::abs(w.y[k] - w.sy[k]),
                                std::abs(w.x0[k] - w.sx[k]), std::abs(w.y0[k] - w.sy[k])});
    }
    const b2Vec2 margin(sweep.reach, sweep.reach);
    bounds.lowerBound -= margin;
    bounds.upperBound += margin;

    fixtures_.clear();
    FixtureCollector collector(fixtures_);
    world.QueryAABB(&collector, bounds);
    // The broad phase reports a chain once per overlapping link.
    std::sort(fixtures_.begin(), fixtures_.end());
    fixtures_.erase(std::unique(fixtures_.begin(), fixtures_.end()), fixtures_.end());
    findSurfaceTops(grid, w);

    putBack_.clear();
    forEachChildNear(bounds, dt, [&](const b2Fixture& fixture, int child, const BodyResponse& body,
                                     const b2Transform& before) {
        collideChild(fixture, child, body, before, grid, w, p, sweep);
    });
    meetPutBackAgain(grid, w, p, sweep, bounds);
    // Every sweep of this step ran from where the particles really started; the bounces are speed,
    // and speed is measured from the start of the step.
    if (p.restitution <= 0.0f) return;
    for (int k = 0; k < w.size; ++k) {
        w.x0[k] -= dt * bounced_[k].x;
        w.y0[k] -= dt * bounced_[k].y;
    }
}

void BodyCoupling::collideChild(const b2Fixture& fixture, int child, const BodyResponse& body,
                                const b2Transform& before, const NeighbourGrid& grid, WorkSet& w,
                                const SolverParams& p, const Sweep& sweep) {
    const b2AABB near = reachBox(fixture, child, sweep.reach);
    const int firstColumn = grid.columnAt(near.lowerBound.x - sweep.drift),
              lastColumn = grid.columnAt(near.upperBound.x + sweep.drift);
    const int lastRow = grid.rowAt(near.upperBound.y + sweep.drift);
    for (int row = grid.rowAt(near.lowerBound.y - sweep.drift); row <= lastRow; ++row) {
        const int end = grid.runEnd(row, lastColumn);
        for (int k = grid.runBegin(row, firstColumn); k < end; ++k) {
            if (pathNear(w, k, near)) meet(fixture, child, body, before, grid, w, k, p, sweep, false);
        }
    }
}

void BodyCoupling::meet(const b2Fixture& fixture, int child, const BodyResponse& body, const b2Transform& before,
                        const NeighbourGrid& grid, WorkSet& w, int k, const SolverParams& p, const Sweep& sweep,
                        bool again) {
    SurfaceContact contact{};
    if (!touchSurface(*fixture.GetShape(), child, before, body.body->GetTransform(), {w.x0[k], w.y0[k]},
                      {w.x[k], w.y[k]}, sweep.reach, sweep.clearance, contact)) {
        return;
    }
    const float depth = contact.depth - sweep.planeMargin;  // beyond the real clearance
    const b2Vec2 n = contact.normal;
    const b2Vec2 to(w.x[k], w.y[k]);
    const b2Vec2 point = to + (contact.depth - sweep.reach) * n;
    const float share = particleShare(body, point, n, massOf(w, k, p));
    if (depth > 0.0f) {
        respond(body, contact, depth, share, point, w, k, bounced_[k], sweep.dt, p);
        if (!again && std::min(contact.forced, depth) > 0.0f) putBack_.push_back(k);
    }
    // A gas presses on bodies through its bounces alone: it has no free surface to be deep under.
    if (!again && body.dynamic && p.restitution <= 0.0f && depth > -p.liningReach * p.spacing) {
        const b2AABB& box = fixture.GetAABB(child);
        press(body, grid, box, point, n, sweep);
        drag(body, share, point, n, w, k, sweep.dt, p);
    }
    keepNearest(k, {n.x, n.y, b2Dot(n, to) + depth, depth, share});
}

// A particle that crossed a surface and was put back stands elsewhere than the surfaces met before
// that one saw it: one it now crosses let it through (at a corner of two fixtures, the path passes
// one wall's end and the push back slides it along the other, across the first), and a plane taken
// from where it stood, across the wall, would hold it there. Those particles meet every surface
// again, from where they now are, with their planes taken afresh.
void BodyCoupling::meetPutBackAgain(const NeighbourGrid& grid, WorkSet& w, const SolverParams& p,
                                    const Sweep& sweep, const b2AABB& bounds) {
    if (putBack_.empty()) return;
    std::sort(putBack_.begin(), putBack_.end());
    putBack_.erase(std::unique(putBack_.begin(), putBack_.end()), putBack_.end());
    for (int k : putBack_) std::fill_n(planes_.begin() + kPlanesPerParticle * k, kPlanesPerParticle, noPlane());
    forEachChildNear(bounds, sweep.dt, [&](const b2Fixture& fixture, int child, const BodyResponse& body,
                                           const b2Transform& before) {
        const b2AABB near = reachBox(fixture, child, sweep.reach);
        for (int k : putBack_) {
            if (pathNear(w, k, near)) meet(fixture, child, body, before, grid, w, k, p, sweep, true);
        }
    });
}

void BodyCoupling::press(const BodyResponse& body, const NeighbourGrid& grid, const b2AABB& box, b2Vec2 point,
                         b2Vec2 n, const Sweep& sweep) const {
    if (sweep.pressurePerDepth <= 0.0f) return;
    const Surface surface = surfaceBeside(grid, box, point.x);
    const float below = point.y - surface.level;
    if (surface.wet && below > 0.0f) {
        body.body->ApplyLinearImpulse((-sweep.pressurePerDepth * below * sweep.dt) * n, point, true);
    }
}

// The two nearest surfaces: a particle in a corner is held by both walls.
void BodyCoupling::keepNearest(int k, const Plane& plane) {
    Plane* nearest = &planes_[kPlanesPerParticle * k];
    if (plane.gap > nearest[0].gap) {
        nearest[1] = nearest[0];
        nearest[0] = plane;
    } else if (plane.gap > nearest[1].gap) {
        nearest[1] = plane;
    }
}

void BodyCoupling::holdToPlanes(WorkSet& w) const {
    for (int e = 0; e < kPlanesPerParticle * w.size; ++e) {
        const Plane& plane = planes_[e];
        if (plane.gap == kNoPlane) continue;
        const int k = e / kPlanesPerParticle;
        const float inside = plane.offset - (plane.nx * w.x[k] + plane.ny * w.y[k]);
        if (inside <= 0.0f) continue;
        w.x[k] += plane.share * inside * plane.nx;
        w.y[k] += plane.share * inside * plane.ny;
    }
}

}  // namespace regolith::fluid
