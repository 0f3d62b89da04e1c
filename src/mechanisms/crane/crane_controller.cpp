/*
 * Builds the crane and drives it. onCreate() makes the buttons, then a hidden pin, a balloon and a
 * chain base, then two claws hinged to the chain. The balloon hangs on the pin by one sliding
 * joint at a time: jprism0 for sideways travel or jprism1 for up and down. press() switches to the
 * joint its direction needs and sets the motor, hold() brakes whichever joint exists, and
 * swingClaws() works the two hinges on their own.
 */
#include "mechanisms/crane/crane_controller.h"

#include "engine/render/canvas.h"
#include "engine/runtime/game.h"
#include "engine/runtime/room.h"
#include "mechanisms/crane/claw.h"
#include "mechanisms/crane/direction_button.h"
#include "shapes/rope/rope.h"

namespace regolith::mechanisms {

namespace {

constexpr physics::Vec2 kStart{512, 50};
constexpr physics::Vec2 kChainBaseShift{-22, 0};
constexpr physics::Vec2 kLeftClawShift{-45, 220};  // from the chain base
constexpr physics::Vec2 kRightClawShift{-25, 220};
constexpr physics::Vec2 kLeftHingeShift{67, 32};  // from each claw
constexpr physics::Vec2 kRightHingeShift{46, 32};
constexpr float kChainPinSpacing = 20.0f;

constexpr float kRailForce = 1000.0f;
constexpr float kLiftForce = 6000.0f;
constexpr float kSinkForce = 0.0f;
constexpr float kCarriageSpeed = 10.0f;
constexpr float kHingeTorque = 5000.0f;
constexpr float kClawSpeed = 4.0f;
// The room's width and the vertical travel the joints allow the balloon.
constexpr double kRailLength = 1024.0;
constexpr double kHighest = -200.0, kLowest = 230.0;

constexpr render::Rgb kDashRed{255, 0, 0};
constexpr int kDashes = 30;

// The motor is on at speed 0, so a hinge resists turning with up to kHingeTorque until
// swingClaws() gives it a speed.
physics::RevoluteSpec hinge(physics::Vec2 at, float lower, float upper) {
    physics::RevoluteSpec h;
    h.anchor = at;
    h.lower = lower;
    h.upper = upper;
    h.enableLimit = true;
    h.maxMotorTorque = kHingeTorque;
    h.motorSpeed = 0.0f;
    h.enableMotor = true;
    return h;
}

}  // namespace

void CraneController::onCreate() {
    jprism0.clear();
    jprism1.clear();
    // Counted from the start at x = 512 along an axis that points left: -512 is x = 1024 and 512
    // is x = 0. They must be set before makeCarriage() reads them.
    x_r_lim = -512;
    x_l_lim = 512;
    y_max = 600;
    next_x = 0;
    next_y = 20;
    makeButtons();
    makeCarriage();
    makeClaws();
}

void CraneController::makeButtons() {
    for (const CraneButtonPlace& place : craneButtonLayout(room().map())) {
        runtime::Entity* button = room().create(kDirButtonType, place.at.x, place.at.y);
        button->imageAngle = place.angle;
        // Picks the member that keeps this direction's id, with Left as the remaining case.
        runtime::EntityId& field = place.direction == CraneDirection::Up      ? ib_u
                                   : place.direction == CraneDirection::Down  ? ib_d
                                   : place.direction == CraneDirection::Right ? ib_r
                                                                              : ib_l;
        field = button->id();
    }
}

void CraneController::makeCarriage() {
    runtime::Entity* hiddenPin = room().create(shapes::kPin1Type, kStart.x, kStart.y);
    hiddenPin->visible = false;
    i1 = hiddenPin->id();
    runtime::Entity* baloon = room().create(kBaloonType, kStart.x, kStart.y);
    i2 = baloon->id();
    // Finds the pin and the balloon through i1 and i2, so both ids must be stored by now, or no
    // joint is made.
    makeHorizontalJoint(x_r_lim, x_l_lim);

    runtime::Entity* chain =
        room().create(kChainBaseType, baloon->x + kChainBaseShift.x, baloon->y + kChainBaseShift.y);
    i3 = chain->id();
    // Four pins down one line hold the chain base as rigidly as a weld.
    std::array<core::JointVar*, 4> pins{&jrev1, &jrev2, &jrev3, &jrev4};
    // The pins sit at the balloon's x, 20 pixels apart: y = 50, 70, 90 and 110 at the start. One
    // pin alone would let the chain base turn about it.
    for (std::size_t k = 0; k < pins.size(); ++k) {
        physics::RevoluteSpec pinned;
        pinned.anchor = {baloon->x, baloon->y + kChainPinSpacing * static_cast<float>(k)};
        *pins[k] = world().createRevolute(baloon->body(), chain->body(), pinned);
    }
}

void CraneController::makeClaws() {
    // Needs the i3 that makeCarriage() stores, so the carriage has to be made first.
    runtime::Entity* chain = room().find(i3);
    runtime::Entity* left =
        room().create(kCapturerType, chain->x + kLeftClawShift.x, chain->y + kLeftClawShift.y);
    i4 = left->id();
    // From the start position the chain base is at (490, 50), the left claw at (445, 270) and its
    // hinge at (512, 302). The right claw's hinge comes out at (511, 302), so the claws turn about
    // almost the same point.
    jrev_cap1 = world().createRevolute(
        chain->body(), left->body(),
        hinge({left->x + kLeftHingeShift.x, left->y + kLeftHingeShift.y}, 0.0f, kClawOpening));
    runtime::Entity* right =
        room().create(kCapturer1Type, chain->x + kRightClawShift.x, chain->y + kRightClawShift.y);
    i5 = right->id();
    jrev_cap2 = world().createRevolute(
        chain->body(), right->body(),
        hinge({right->x + kRightHingeShift.x, right->y + kRightHingeShift.y}, -kClawOpening, 0.0f));
    // Locked shut until the claw button is first pressed.
    world().setLimits(jrev_cap1.id(), 0.0f, 0.0f);
    world().setLimits(jrev_cap2.id(), 0.0f, 0.0f);
    world().setMotorSpeed(jrev_cap1.id(), 0.0f);
    world().setMotorSpeed(jrev_cap2.id(), 0.0f);
}

runtime::Entity* CraneController::pin() const {
    return room().find(i1);
}

runtime::Entity* CraneController::balloon() const {
    return room().find(i2);
}

// Positive translation along (-1, 0) moves the balloon left.
void CraneController::makeHorizontalJoint(double lower, double upper) {
    runtime::Entity* b = balloon();
    runtime::Entity* p = pin();
    // Leaves jprism0 empty when either body is gone; press() checks for that before it touches the
    // motor.
    if (b == nullptr || p == nullptr) return;
    physics::PrismaticSpec rail;
    rail.anchor = {b->x, b->y};
    rail.axis = {-1.0f, 0.0f};
    rail.lower = static_cast<float>(lower);
    rail.upper = static_cast<float>(upper);
    rail.enableLimit = true;
    rail.maxMotorForce = kRailForce;
    rail.motorSpeed = 0.0f;
    rail.enableMotor = true;
    jprism0 = world().createPrismatic(p->body(), b->body(), rail);
}

// Positive translation along (0, 1) moves the balloon down.
void CraneController::makeVerticalJoint(double lower, double upper, float maxForce) {
    runtime::Entity* b = balloon();
    runtime::Entity* p = pin();
    if (b == nullptr || p == nullptr) return;
    physics::PrismaticSpec lift;
    lift.anchor = {b->x, b->y};
    lift.axis = {0.0f, 1.0f};
    lift.lower = static_cast<float>(lower);
    lift.upper = static_cast<float>(upper);
    lift.enableLimit = true;
    lift.maxMotorForce = maxForce;
    lift.motorSpeed = 0.0f;
    lift.enableMotor = true;
    jprism1 = world().createPrismatic(p->body(), b->body(), lift);
}

// The rail's limits are counted from where it is made, so that the balloon travels between
// x = 0 and x = 1024 whatever its x then.
void CraneController::enterHorizontalMode() {
    if (!jprism1.empty()) {
        // The lift joint has to go first, because two sliding joints with different axes would
        // leave the balloon no way to move. Clearing the variable matters as well: an empty
        // variable is how the other methods know which mode is on.
        world().destroyJoint(jprism1.id());
        jprism1.clear();
    }
    // Already on the rail: the joint and its limits stay, and press() only changes the speed.
    if (!jprism0.empty()) return;
    runtime::Entity* b = balloon();
    runtime::Entity* p = pin();
    if (b == nullptr || p == nullptr) return;
    // With the balloon at x = 300 the limits are -724 and 300. Positive is left, so these stand
    // for x = 1024 and x = 0.
    x_r_lim = b->x - kRailLength;
    x_l_lim = b->x;
    // Neither sliding joint exists at this point, so moving the pin does not pull the balloon
    // along.
    p->moveTo(b->x, b->y);
    makeHorizontalJoint(x_r_lim, x_l_lim);
}

// The pin is always at the balloon's height here, so the balloon travels between y = -200 and
// y = 230.
void CraneController::enterVerticalMode(float maxForce) {
    if (!jprism0.empty()) {
        world().destroyJoint(jprism0.id());
        jprism0.clear();
    }
    // An existing lift joint is kept as it is, and maxForce is then ignored.
    if (!jprism1.empty()) return;
    runtime::Entity* b = balloon();
    runtime::Entity* p = pin();
    if (b == nullptr || p == nullptr) return;
    // With the pin at y = 50 the limits are 180 down and -250 up, which stand for y = 230 and y =
    // -200.
    y_d_lim = kLowest - p->y;
    y_u_lim = kHighest - p->y;
    p->moveTo(b->x, b->y);
    makeVerticalJoint(y_u_lim, y_d_lim, maxForce);
}

void CraneController::press(CraneDirection direction) {
    switch (direction) {
        case CraneDirection::Left:
        case CraneDirection::Right:
            enterHorizontalMode();
            if (!jprism0.empty())
                world().setMotorSpeed(jprism0.id(),
                                      direction == CraneDirection::Left ? kCarriageSpeed : -kCarriageSpeed);
            break;
        case CraneDirection::Down:
            // No motor force: the carriage sinks under its own weight.
            enterVerticalMode(kSinkForce);
            if (!jprism1.empty()) {
                world().setMotorSpeed(jprism1.id(), kCarriageSpeed);
                // Needed when the joint was already there: it would still have the force hold()
                // gave it, and the motor would drive the carriage down instead of letting it sink.
                world().setMaxMotorForce(jprism1.id(), kSinkForce);
            }
            break;
        case CraneDirection::Up:
            enterVerticalMode(kLiftForce);
            // Sets only the speed. On an existing joint the force is whatever was set last, so an
            // Up after a Down relies on hold() having run in between to bring back kLiftForce.
            if (!jprism1.empty()) world().setMotorSpeed(jprism1.id(), -kCarriageSpeed);
            break;
    }
}

// A motor at speed 0 works as a brake up to its maximum force. For the lift this means bringing
// back the force that Down took away, so that the carriage stops sinking and hangs where it is.
void CraneController::hold() {
    if (!jprism0.empty()) {
        world().setMotorSpeed(jprism0.id(), 0.0f);
        world().setMaxMotorForce(jprism0.id(), kRailForce);
    }
    if (!jprism1.empty()) {
        world().setMotorSpeed(jprism1.id(), 0.0f);
        world().setMaxMotorForce(jprism1.id(), kLiftForce);
    }
}

void CraneController::swingClaws(bool open) {
    const float speed = open ? kClawSpeed : -kClawSpeed;
    world().setMotorSpeed(jrev_cap1.id(), speed);
    // The claws mirror each other: opening turns the left one at 4 and the right one at -4, and
    // closing reverses both.
    world().setMotorSpeed(jrev_cap2.id(), -speed);
    // Replaces the 0 to 0 lock from makeClaws(), so the first press frees the claws. Afterwards
    // the limits stop the swing at fully open and at shut, while the motors keep pushing and hold
    // the claws there.
    world().setLimits(jrev_cap1.id(), 0.0f, kClawOpening);
    world().setLimits(jrev_cap2.id(), -kClawOpening, 0.0f);
}

void CraneController::onDraw() {
    render::Canvas& canvas = game().canvas();
    canvas.setColor(kDashRed);
    for (int j = 0; j < kDashes; ++j) {
        // Dash j runs from x = 40j to 40j + 20 at height y_max, the last from 1160 to 1180.
        // Despite its name, next_y is the x at which the first dash ends.
        const auto x = static_cast<float>(40 * j);
        canvas.drawLine(static_cast<float>(next_x) + x, static_cast<float>(y_max),
                        static_cast<float>(next_y) + x, static_cast<float>(y_max), 2.0f);
    }
}

}  // namespace regolith::mechanisms
