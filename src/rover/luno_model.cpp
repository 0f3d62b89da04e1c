/*
 * Assembles the rover around its hull and then watches the wheel joints for overload. onCreate
 * must fill in the wheel offsets and speed before buildWheels, which reads them from the members.
 * From then on an empty JointVar among the wheel joints is the shared sign of a lost wheel: onStep
 * empties the slot when a joint breaks, and both onStep and setWheelSpeeds pass over empty ones.
 */
#include "rover/luno_model.h"

#include "core/room_properties.h"
#include "engine/runtime/game.h"
#include "rover/rover_types.h"

namespace regolith::rover {

namespace {

constexpr float kWheelTorque = 2500.0f;

// With neither limit nor motor, one such pivot would leave the cover free to swing; it is the pair
// made in buildCover that holds it.
physics::RevoluteSpec coverPivot(physics::Vec2 at) {
    physics::RevoluteSpec pivot;
    pivot.anchor = at;
    pivot.enableLimit = false;
    pivot.enableMotor = false;
    pivot.maxMotorTorque = 0.0f;
    pivot.motorSpeed = 0.0f;
    pivot.collideConnected = false;
    return pivot;
}

}  // namespace

bool wheelBreaks(double reactionForceY) {
    // Strict and signed: a force of exactly 10 holds, and an upward push, being negative, holds
    // however large it is.
    return reactionForceY > kWheelBreakForce;
}

bool wheelsBreakIn(const content::RoomMap& map) {
    return core::RoomProperties(map).flag(kWheelsBreakProperty, false);
}

std::optional<float> wheelDensityIn(const content::RoomMap& map) {
    const std::optional<double> density = core::RoomProperties(map).optionalNumber(
        kWheelDensityProperty, kLightestWheelDensity, kHeaviestWheelDensity);
    if (!density) return std::nullopt;
    return static_cast<float>(*density);
}

void LunoModel::buildCover() {
    runtime::Entity* cover = room().create(kWheelCoverType, x, y + 10.0f);
    icov = cover->id();
    // Two pivots 60 pixels apart hold the cover as rigidly as a weld.
    jc1 = world().createRevolute(body(), cover->body(), coverPivot({cover->x - 30.0f, cover->y}));
    jc2 = world().createRevolute(body(), cover->body(), coverPivot({cover->x + 30.0f, cover->y}));
}

void LunoModel::buildWheels() {
    // The offsets, ids and joints are listed in the same wheel order, so index k means one wheel
    // in all three. With the offsets from onCreate, a hull at (400, 300) gets its first wheel at
    // (331, 339) and the others 50 pixels apart to its right.
    const std::array<std::pair<float, float>, 4> shifts{{{w1_x_shift, w1_y_shift},
                                                         {w2_x_shift, w2_y_shift},
                                                         {w3_x_shift, w3_y_shift},
                                                         {w4_x_shift, w4_y_shift}}};
    const std::array<runtime::EntityId*, 4> wheelIds{&i1, &i2, &i3, &i4};
    const std::array<core::JointVar*, 4> joints = wheelJoints();
    const std::optional<float> density = wheelDensityIn(room().map());
    for (std::size_t k = 0; k < shifts.size(); ++k) {
        runtime::Entity* wheel = room().create(kWheelType, x + shifts[k].first, y + shifts[k].second);
        // Before the axle is made: its spring's stiffness comes from the masses it joins, so a
        // lighter wheel sags further and stays down over small steps that would leave it hanging.
        if (density) world().setDensity(wheel->body(), *density);
        physics::WheelSpec axle;
        axle.anchor = {wheel->x, wheel->y};
        // The wheel may slide only vertically against the hull, which makes this axis the
        // suspension's travel; the spring settings below act along it.
        axle.axis = {0.0f, 1.0f};
        // The motor is on even at speed 0, so it works as a brake of limited torque until
        // setWheelSpeeds gives the joint another speed.
        axle.enableMotor = true;
        axle.maxMotorTorque = kWheelTorque;
        axle.motorSpeed = wheel_speed;
        axle.frequencyHz = 4.0f;
        axle.dampingRatio = 0.5f;
        axle.collideConnected = false;
        *wheelIds[k] = wheel->id();
        *joints[k] = world().createWheel(body(), wheel->body(), axle);
    }
}

void LunoModel::buildPanel() {
    runtime::Entity* panel = room().create(kSolarPanelType, x - 60.0f, y - 35.0f);
    i5 = panel->id();
    physics::RevoluteSpec mount;
    mount.anchor = {panel->x, panel->y};
    // Equal limits leave no play, so the panel keeps the angle to the hull at which it was joined.
    mount.lower = 0.0f;
    mount.upper = 0.0f;
    mount.enableLimit = true;
    mount.enableMotor = true;
    mount.motorSpeed = 0.0f;
    mount.maxMotorTorque = 100.0f;
    mount.collideConnected = false;
    jsun = world().createRevolute(body(), panel->body(), mount);
}

void LunoModel::onCreate() {
    buildCover();
    for (core::JointVar* j : wheelJoints()) j->clear();
    // The offsets start at zero in the class, so without these values ahead of buildWheels all
    // four wheels would be made at the hull's own position.
    w1_x_shift = -69;
    w1_y_shift = 39;
    w2_x_shift = -19;
    w2_y_shift = 39;
    w3_x_shift = 31;
    w3_y_shift = 39;
    w4_x_shift = 81;
    w4_y_shift = 39;
    wheel_speed = 0;
    buildWheels();
    buildPanel();
    wheelsBreak_ = wheelsBreakIn(room().map());
}

void LunoModel::onStep() {
    if (!wheelsBreak_) return;
    const std::array<std::optional<double>*, 4> readings{&reactionForceY1, &reactionForceY2, &reactionForceY3,
                                                         &reactionForceY4};
    const std::array<core::JointVar*, 4> joints = wheelJoints();
    for (std::size_t k = 0; k < joints.size(); ++k) {
        // A lost wheel is skipped, so its reading keeps the force that broke the joint.
        if (joints[k]->empty()) continue;
        // The world reports the joint's force on the wheel; the hull feels the opposite.
        *readings[k] = -world().reactionForce(joints[k]->id()).y;
        // For example, a reported y of -12 becomes a pull of 12 and breaks the joint, while -10
        // becomes 10 and does not.
        if (wheelBreaks(**readings[k])) {
            world().destroyJoint(joints[k]->id());
            // The slot is emptied together with the joint, or the next step would ask the world
            // about a joint that is gone.
            joints[k]->clear();
        }
    }
}

// Works on the joints directly and leaves each rover's wheel_speed member as it was.
void setWheelSpeeds(runtime::Room& room, float speed) {
    for (LunoModel* rover : room.every<LunoModel>(kRoverType))
        for (const core::JointVar* j : rover->wheelJoints())
            if (!j->empty()) rover->world().setMotorSpeed(j->id(), speed);
}

}  // namespace regolith::rover
