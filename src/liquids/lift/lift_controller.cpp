/*
 * Runs a lift as a chain of timers: creation builds a hidden pin, a platform on a slide and the
 * holder's weld; the start timer sets the slide moving, the end timer swaps the slide for a hinge,
 * and the tip timer turns that hinge. The derived classes decide when the end timer is set and
 * whether a tip back follows. The speed setters and the bowl's step test whether a joint handle is
 * empty, so a handle has to be cleared when its joint goes.
 */
#include "liquids/lift/lift_controller.h"

#include <array>

#include "engine/runtime/room.h"
#include "liquids/liquid_types.h"
#include "shapes/rope/rope.h"

namespace regolith::liquids {

namespace {

constexpr physics::Vec2 kUp{0.0f, -1.0f};
constexpr float kSlideForce = 2500.0f;   // N
constexpr float kHingeTorque = 3000.0f;  // N·m
constexpr float kTipSpeed = 0.2f;        // rad/s
constexpr float kWeldHalfSpan = 30.0f;   // the weld pins stand this far either side of the platform
constexpr int kFlaskLiftFrames = 300;
constexpr int kBowlTipBackAfter = 800;
constexpr int kBowlEndDelay = 1;

constexpr float kBandHeight = 58.0f;
// Slide speeds of the bands above the start height, the lowest band first.
constexpr std::array<float, 6> kBandSpeeds{3, 4, 5, 4, 3, 2};

}  // namespace

const LiftSetup kFlaskLift{.start = {400.0f, 755.0f},
                           .holder = kFlaskHolderType,
                           .startAfter = 150,
                           .liftSpeed = 10.0f,
                           .lowerAngle = -100.0f,
                           .upperAngle = 0.0f,
                           .tipAfter = 50};

const LiftSetup kBowlLift{.start = {500.0f, 755.0f},
                          .holder = kBowlHolderType,
                          .startAfter = 800,
                          .liftSpeed = 2.0f,
                          .lowerAngle = -45.0f,
                          .upperAngle = 45.0f,
                          .tipAfter = 200};

// The top band is tested first, so a platform above several band edges takes the highest band's speed.
std::optional<float> bowlLiftSpeedAt(float platformY) {
    // The band edges lie at 755 - 58 * band, from 697 for band 1 to 407 for band 6. A platform at
    // 600 fails the edges 407, 465, 523 and 581, passes 639 and takes band 2's speed, 4; at
    // exactly 697 there is no band yet. The unsigned counter stops at 1, as a test against 0 would
    // never end the loop.
    for (std::size_t band = kBandSpeeds.size(); band >= 1; --band)
        if (platformY < kBowlLift.start.y - static_cast<float>(band) * kBandHeight)
            return kBandSpeeds[band - 1];
    return std::nullopt;
}

void LiftController::onCreate() {
    runtime::Entity& pin = *room().create(shapes::kPin1Type, setup_.start.x, setup_.start.y);
    pin.visible = false;
    i1 = pin.id();
    runtime::Entity& platform = *room().create(kMotorPlatformType, setup_.start.x, setup_.start.y);
    i2 = platform.id();

    physics::PrismaticSpec slide;
    slide.anchor = setup_.start;
    slide.axis = kUp;
    slide.lower = 0.0f;
    slide.upper = kLiftTravel;
    slide.enableLimit = true;
    slide.maxMotorForce = kSlideForce;
    // motor_speed is still 0 here, so the running motor holds the platform at its start until the
    // start timer sets a speed. The limits keep it from sinking below the start or rising past y =
    // start - 400.
    slide.motorSpeed = motor_speed;
    slide.enableMotor = true;
    jprism1 = world().createPrismatic(pin.body(), platform.body(), slide);
    weldHolder(platform);

    setTimer(kLiftStartTimer, setup_.startAfter);
}

// Two free pins 60 pixels apart hold the holder on the platform as rigidly as one weld.
void LiftController::weldHolder(runtime::Entity& platform) {
    const runtime::Entity* holder = room().first(setup_.holder);
    // The holder is looked up only at creation; without one the platform rises empty.
    if (holder == nullptr || !holder->hasBody()) return;
    physics::RevoluteSpec pin;
    pin.anchor = {platform.x + kWeldHalfSpan, platform.y};
    j1 = world().createRevolute(holder->body(), platform.body(), pin);
    pin.anchor = {platform.x - kWeldHalfSpan, platform.y};
    j2 = world().createRevolute(holder->body(), platform.body(), pin);
}

void LiftController::onTimer(int timer) {
    switch (timer) {
        case kLiftStartTimer:
            setSlideSpeed(setup_.liftSpeed);
            liftStarted();
            break;
        case kLiftEndTimer:
            endLift();
            break;
        case kTipTimer:
            // The negative speed drives the hinge towards lowerAngle, where the limit stops it. At
            // 0.2 rad/s, about 11.5 degrees a second, the bowl needs roughly 4 seconds to reach
            // -45.
            setHingeSpeed(-kTipSpeed);
            tipStarted();
            break;
        default:
            break;
    }
}

void LiftController::setSlideSpeed(float speed) {
    motor_speed = speed;
    if (!jprism1.empty()) world().setMotorSpeed(jprism1.id(), motor_speed);
}

void LiftController::setHingeSpeed(float speed) {
    // The speed is stored even while there is no hinge, because endLift builds the hinge with the
    // stored value.
    rotate_speed = speed;
    if (!jrev1.empty()) world().setMotorSpeed(jrev1.id(), rotate_speed);
}

// The slide lets go and the platform, holder and all, hangs on a hinge pin where it stands.
void LiftController::endLift() {
    if (!jprism1.empty()) world().destroyJoint(jprism1.id());
    // Clearing the handle keeps setSlideSpeed and the bowl's onStep from using the destroyed
    // joint.
    jprism1.clear();
    const runtime::Entity* platform = room().find(i2);
    if (platform == nullptr) return;
    const physics::Vec2 at = world().position(platform->body());
    runtime::Entity& pin = *room().create(kPin2Type, at.x, at.y);
    i3 = pin.id();

    physics::RevoluteSpec hinge;
    hinge.anchor = at;
    hinge.lower = setup_.lowerAngle;
    hinge.upper = setup_.upperAngle;
    hinge.enableLimit = true;
    hinge.maxMotorTorque = kHingeTorque;
    // No tip has been timed yet, so rotate_speed is 0 and the motor holds the platform level until
    // the tip timer set below fires.
    hinge.motorSpeed = rotate_speed;
    hinge.enableMotor = true;
    jrev1 = world().createRevolute(platform->body(), pin.body(), hinge);
    setTimer(kTipTimer, setup_.tipAfter);
}

float LiftController::platformY() const {
    const runtime::Entity* platform = room().find(i2);
    if (platform == nullptr || !platform->hasBody()) return setup_.start.y;
    return world().position(platform->body()).y;
}

void FlaskLiftController::liftStarted() {
    setTimer(kLiftEndTimer, kFlaskLiftFrames);
}

void BowlLiftController::liftStarted() {
    start_up = 1;
}

void BowlLiftController::onStep() {
    const float y = platformY();
    // The top is y = 355, reached when the slide has run its 400 pixels. The flag lets the end
    // timer be set once; without it each later step at the top would set it again.
    if (y <= kBowlLift.start.y - kLiftTravel && one_time_only_start == 0) {
        setTimer(kLiftEndTimer, kBowlEndDelay);
        one_time_only_start = 1;
    }
    // Below the first band no speed comes back and the slide keeps its liftSpeed of 2. Once
    // endLift has cleared the slide, the profile stops.
    if (start_up == 1 && !jprism1.empty())
        if (const std::optional<float> speed = bowlLiftSpeedAt(y)) setSlideSpeed(*speed);
}

void BowlLiftController::tipStarted() {
    // The delay counts from the first tip, so the bowl rests at its lower limit before it turns
    // back.
    setTimer(kTipBackTimer, kBowlTipBackAfter);
}

void BowlLiftController::onTimer(int timer) {
    if (timer == kTipBackTimer)
        setHingeSpeed(kTipSpeed);
    else
        LiftController::onTimer(timer);
}

}  // namespace regolith::liquids
