#pragma once
// One room visit's physics: a Box2D world seen in room units (see units.h). Bodies, fixtures and
// joints are named by handles of their own kind (see handles.h) that never get reused within the
// world, so a stale handle is harmless: queries on it read zero and changes do nothing.
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/physics/body_spec.h"
#include "engine/physics/debug_draw.h"
#include "engine/physics/handles.h"
#include "engine/physics/joint_spec.h"
#include "engine/physics/units.h"

class b2World;
class b2Body;
class b2Fixture;
class b2Joint;

namespace regolith::physics {

struct ContactPair {
    std::uint64_t ownerA, ownerB;
};

class World {
  public:
    World(Vec2 gravityMetresPerSecond2, float fps);
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    // ---- bodies ----
    // The body's origin sits at positionPx; its shapes are in the body's own pixel coordinates.
    BodyId createBody(const BodySpec& desc, Vec2 positionPx, float rotationDegCw, std::uint64_t owner);
    // Takes the body's fixtures and joints with it.
    void destroyBody(BodyId id);

    Vec2 position(BodyId id) const;
    void setPosition(BodyId id, Vec2 px);
    float rotation(BodyId id) const;  // degrees clockwise
    void setRotation(BodyId id, float degCw);
    Vec2 velocity(BodyId id) const;  // pixels per frame
    void setVelocity(BodyId id, Vec2 pxPerFrame);
    float angularVelocity(BodyId id) const;  // degrees per second, clockwise
    void setAngularVelocity(BodyId id, float degPerSecond);

    // A frozen body is left out of the simulation: nothing moves it and nothing meets it.
    void freeze(BodyId id);
    void unfreeze(BodyId id);
    bool isFrozen(BodyId id) const;

    void applyForce(BodyId id, Vec2 newtons, Vec2 pointPx);  // acts during the next step only
    void applyImpulse(BodyId id, Vec2 newtonSeconds, Vec2 pointPx);
    void applyTorque(BodyId id, float newtonMetres);  // clockwise; acts during the next step only
    float mass(BodyId id) const;                      // kg; a dynamic body with nothing dense counts as 1 kg
    void setBodyKind(BodyId id, BodyKind kind);
    // Gives every fixture of the body this density (as in Material) and takes the mass anew.
    void setDensity(BodyId id, float density);

    // ---- simulation ----
    void step();  // one frame
    // Every pair of bodies with touching fixtures (sensors included) after the last step, once per
    // pair, ordered by the bodies' creation; ownerA belongs to the earlier body.
    std::vector<ContactPair> touchingPairs() const;
    b2World& box2d() { return *world_; }
    float fps() const { return fps_; }

    // ---- fixtures added after creation ----
    struct FixtureSpec {
        enum class Kind { Polygon, Chain };
        Kind kind = Kind::Polygon;
        std::vector<Vec2> points;  // in the body's own pixel coordinates
        bool closed = false;       // chains only: join the last point to the first
        Material material;         // its damping becomes the body's
        CollisionFilter filter;
        bool sensor = false;
    };
    // Every listed body gets its own copy at the same local coordinates, all under the one id.
    FixtureId addFixture(const std::vector<BodyId>& bodies, const FixtureSpec& desc);
    void removeFixture(BodyId body, FixtureId fixture);  // nothing happens when the body lacks it
    bool hasFixture(BodyId body, FixtureId fixture) const;

    // ---- joints ----
    // Each returns an invalid handle when either body is missing or both are the same body.
    JointId createRevolute(BodyId a, BodyId b, const RevoluteSpec& desc);
    JointId createPrismatic(BodyId a, BodyId b, const PrismaticSpec& desc);
    JointId createWheel(BodyId a, BodyId b, const WheelSpec& desc);
    JointId createDistance(BodyId a, BodyId b, const DistanceSpec& desc);
    bool jointExists(JointId id) const;
    void destroyJoint(JointId id);

    // Units as in joint_spec.h. A change that a joint kind has no use for does nothing.
    void setMotorSpeed(JointId id, float speed);
    void setMaxMotorTorque(JointId id, float newtonMetres);
    void setMaxMotorForce(JointId id, float newtons);
    void setLimits(JointId id, float lower, float upper);  // revolute degrees; prismatic, wheel pixels
    void enableLimit(JointId id, bool on);
    void enableMotor(JointId id, bool on);
    // The force the joint puts on body b during the last step, newtons in room axes.
    Vec2 reactionForce(JointId id) const;
    // Revolute: degrees clockwise since made. Prismatic, wheel: pixels along the axis since made.
    // Distance: the anchors' current distance in pixels.
    float jointAngle(JointId id) const;

    void debugDraw(DebugDrawer& out, unsigned layers) const;

  private:
    struct BoundFixture {
        FixtureId id;
        std::vector<b2Fixture*> pieces;  // a concave outline becomes several convex fixtures
    };
    struct BodyRecord {
        b2Body* body;  // nullptr once destroyed
        std::uint64_t owner;
        std::vector<BoundFixture> fixtures;
    };

    b2Body* body(BodyId id) const;
    // The record of a body that body(id) has found.
    BodyRecord& record(BodyId id);
    const BodyRecord& record(BodyId id) const;
    BodyId idOf(b2Body* body) const;
    b2Joint* joint(JointId id) const;
    // Makes a joint of Box2D definition type Def, filled in by fill(def, bodyA, bodyB).
    template <class Def, class Fill>
    JointId makeJoint(BodyId a, BodyId b, Fill&& fill);

    std::unique_ptr<b2World> world_;
    float fps_;
    std::vector<BodyRecord> bodies_;  // indexed by BodyId::index()
    std::vector<b2Joint*> joints_;    // indexed by JointId::index(); nullptr once gone
    std::int32_t nextFixtureNumber_ = 0;
};

}  // namespace regolith::physics
