// The joint half of World: making joints in room units and changing them while they live.
#include <box2d/b2_distance_joint.h>
#include <box2d/b2_prismatic_joint.h>
#include <box2d/b2_revolute_joint.h>
#include <box2d/b2_wheel_joint.h>
#include <box2d/b2_world.h>

#include <algorithm>
#include <cfloat>

#include "engine/physics/box2d_units.h"
#include "engine/physics/world.h"

namespace regolith::physics {

namespace {

// Calls change(joint) with the joint's own type for the kinds that have a motor and limits.
template <class Change>
void changeMotorJoint(b2Joint* joint, Change&& change) {
    // Covers dead and invalid handles for the setters below, which pass on joint(id) untested.
    if (joint == nullptr) return;
    switch (joint->GetType()) {
        case e_revoluteJoint:
            change(*static_cast<b2RevoluteJoint*>(joint));
            break;
        case e_prismaticJoint:
            change(*static_cast<b2PrismaticJoint*>(joint));
            break;
        case e_wheelJoint:
            change(*static_cast<b2WheelJoint*>(joint));
            break;
        // Distance joints end up here, so motor and limit calls on them do nothing.
        default:
            break;
    }
}

// Limits come in degrees for turning joints and pixels for sliding ones.
float limitToBox2d(const b2RevoluteJoint&, float degrees) {
    return toRadians(degrees);
}
// Prismatic and wheel joints reach this overload through their base class, while a revolute joint
// matches the one above exactly.
float limitToBox2d(const b2Joint&, float pixels) {
    return toMetres(pixels);
}

}  // namespace

// Yields nullptr for an invalid or unknown id and for a joint that is gone, including one that
// went with its body.
b2Joint* World::joint(JointId id) const {
    return id.valid() && static_cast<std::size_t>(id.index()) < joints_.size()
               ? joints_[static_cast<std::size_t>(id.index())]
               : nullptr;
}

template <class Def, class Fill>
JointId World::makeJoint(BodyId a, BodyId b, Fill&& fill) {
    b2Body* bodyA = body(a);
    b2Body* bodyB = body(b);
    // Box2D does not allow a joint from a body to itself, so that case is refused before a
    // definition is built.
    if (bodyA == nullptr || bodyB == nullptr || bodyA == bodyB) return {};
    Def def;
    fill(def, bodyA, bodyB);
    const JointId id{static_cast<std::int32_t>(joints_.size())};
    // destroyBody reads this index to clear the right slot, so it must equal the place that
    // push_back fills on the next line.
    def.userData.pointer = static_cast<uintptr_t>(id.index());
    joints_.push_back(world_->CreateJoint(&def));
    return id;
}

JointId World::createRevolute(BodyId a, BodyId b, const RevoluteSpec& desc) {
    return makeJoint<b2RevoluteJointDef>(a, b, [&](b2RevoluteJointDef& def, b2Body* bodyA, b2Body* bodyB) {
        // Initialize takes a world anchor and notes the bodies' present relative angle as the
        // zero, so limits and jointAngle count from the pose at creation.
        def.Initialize(bodyA, bodyB, toMetres(desc.anchor));
        // Box2D needs lower <= upper, so swapped limits are put in order: 30 and -30 become -30
        // and 30.
        const auto [lower, upper] = std::minmax(desc.lower, desc.upper);
        def.lowerAngle = toRadians(lower);
        def.upperAngle = toRadians(upper);
        def.enableLimit = desc.enableLimit;
        def.maxMotorTorque = desc.maxMotorTorque;
        def.motorSpeed = desc.motorSpeed;
        def.enableMotor = desc.enableMotor;
        def.collideConnected = desc.collideConnected;
    });
}

JointId World::createPrismatic(BodyId a, BodyId b, const PrismaticSpec& desc) {
    return makeJoint<b2PrismaticJointDef>(a, b, [&](b2PrismaticJointDef& def, b2Body* bodyA, b2Body* bodyB) {
        // The axis is a direction, so it is not scaled to metres. Box2D stores it in body A's
        // frame, and it turns with that body.
        def.Initialize(bodyA, bodyB, toMetres(desc.anchor), asB2(desc.axis));
        const auto [lower, upper] = std::minmax(desc.lower, desc.upper);
        def.lowerTranslation = toMetres(lower);
        def.upperTranslation = toMetres(upper);
        def.enableLimit = desc.enableLimit;
        def.maxMotorForce = desc.maxMotorForce;
        def.motorSpeed = desc.motorSpeed;
        def.enableMotor = desc.enableMotor;
        def.collideConnected = desc.collideConnected;
    });
}

JointId World::createWheel(BodyId a, BodyId b, const WheelSpec& desc) {
    return makeJoint<b2WheelJointDef>(a, b, [&](b2WheelJointDef& def, b2Body* bodyA, b2Body* bodyB) {
        def.Initialize(bodyA, bodyB, toMetres(desc.anchor), asB2(desc.axis));
        // No limits are set here, so a wheel joint slides freely until setLimits and enableLimit
        // are both called.
        def.enableMotor = desc.enableMotor;
        def.maxMotorTorque = desc.maxMotorTorque;
        def.motorSpeed = desc.motorSpeed;
        // Turns frequency and damping ratio into stiffness and damping using the bodies' masses as
        // they are now; a later change of mass does not update them. A 1 kg body on a static one
        // at 2 Hz gets about 158 N/m, which is 1 kg times (2 * pi * 2) squared.
        b2LinearStiffness(def.stiffness, def.damping, desc.frequencyHz, desc.dampingRatio, bodyA, bodyB);
        def.collideConnected = desc.collideConnected;
    });
}

JointId World::createDistance(BodyId a, BodyId b, const DistanceSpec& desc) {
    return makeJoint<b2DistanceJointDef>(a, b, [&](b2DistanceJointDef& def, b2Body* bodyA, b2Body* bodyB) {
        def.Initialize(bodyA, bodyB, toMetres(desc.anchorA), toMetres(desc.anchorB));
        // Initialize has just set the length to the distance between the anchors, so it must run
        // first. A length of zero or less keeps that: anchors 50 pixels apart stay at 5 m.
        if (desc.length > 0.0f) def.length = toMetres(desc.length);
        if (desc.frequencyHz > 0.0f) {
            // Box2D only springs when the length may vary; these are its own "no limit" values.
            b2LinearStiffness(def.stiffness, def.damping, desc.frequencyHz, desc.dampingRatio, bodyA, bodyB);
            def.minLength = 0.0f;
            def.maxLength = FLT_MAX;
        } else {
            // With equal bounds the joint is a rigid rod that neither shortens nor stretches.
            def.minLength = def.length;
            def.maxLength = def.length;
        }
        def.collideConnected = desc.collideConnected;
    });
}

bool World::jointExists(JointId id) const {
    return joint(id) != nullptr;
}

void World::destroyJoint(JointId id) {
    if (b2Joint* j = joint(id)) {
        world_->DestroyJoint(j);
        // Box2D has freed the joint, so the slot is cleared; a second call with this id then finds
        // nullptr and does nothing.
        joints_[static_cast<std::size_t>(id.index())] = nullptr;
    }
}

void World::setMotorSpeed(JointId id, float speed) {
    // The speed goes in unconverted, so Box2D reads radians per second for revolute and wheel
    // joints and metres per second for prismatic ones.
    changeMotorJoint(joint(id), [&](auto& j) { j.SetMotorSpeed(speed); });
}

void World::setMaxMotorTorque(JointId id, float newtonMetres) {
    changeMotorJoint(joint(id), [&](auto& j) {
        // The lambda is compiled for each of the three joint types, and the test drops the call
        // where the type has no such method. Revolute and wheel motors are capped by torque,
        // prismatic ones by force, so each setter skips the others.
        if constexpr (requires { j.SetMaxMotorTorque(newtonMetres); }) j.SetMaxMotorTorque(newtonMetres);
    });
}

void World::setMaxMotorForce(JointId id, float newtons) {
    changeMotorJoint(joint(id), [&](auto& j) {
        if constexpr (requires { j.SetMaxMotorForce(newtons); }) j.SetMaxMotorForce(newtons);
    });
}

void World::setLimits(JointId id, float lower, float upper) {
    // Plain names, not a structured binding: lambdas may capture those only from clang 16 on,
    // and the browser build's compiler is older.
    const float low = std::min(lower, upper), high = std::max(lower, upper);
    // The overload picked by j's type converts the units: 20 and -5 become -0.5 m to 2 m on a
    // prismatic joint, but -5 to 20 degrees in radians on a revolute one.
    changeMotorJoint(joint(id), [&](auto& j) { j.SetLimits(limitToBox2d(j, low), limitToBox2d(j, high)); });
}

void World::enableLimit(JointId id, bool on) {
    changeMotorJoint(joint(id), [&](auto& j) { j.EnableLimit(on); });
}

void World::enableMotor(JointId id, bool on) {
    changeMotorJoint(joint(id), [&](auto& j) { j.EnableMotor(on); });
}

Vec2 World::reactionForce(JointId id) const {
    const b2Joint* j = joint(id);
    // Box2D keeps the impulse of the last step and multiplies it by the inverse step time, which
    // is fps_. At 60 fps, 0.5 newton seconds reads as 30 N.
    return j != nullptr ? fromB2(j->GetReactionForce(fps_)) : Vec2{};
}

float World::jointAngle(JointId id) const {
    const b2Joint* j = joint(id);
    if (j == nullptr) return 0.0f;
    switch (j->GetType()) {
        case e_revoluteJoint:
            return toDegrees(static_cast<const b2RevoluteJoint*>(j)->GetJointAngle());
        case e_prismaticJoint:
            return toPixels(static_cast<const b2PrismaticJoint*>(j)->GetJointTranslation());
        case e_wheelJoint:
            return toPixels(static_cast<const b2WheelJoint*>(j)->GetJointTranslation());
        case e_distanceJoint:
            return toPixels(static_cast<const b2DistanceJoint*>(j)->GetCurrentLength());
        default:
            return 0.0f;
    }
}

}  // namespace regolith::physics
