// Joints in room units: anchors in pixels, angles clockwise in degrees, reaction forces in newtons.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <ostream>
#include <type_traits>

#include "physics/world_helpers.h"

namespace regolith::physics {
namespace {

using testing::boxBody;
using testing::shapelessBody;
using testing::stepFrames;

// Drives each kind of joint through World and checks what it does to the bodies: how motors,
// limits, springs and rods move them, which force is reported, and when a joint's id stops being
// valid. Most tests build a small rig from a static pin or ground and one moving box, create a
// joint, step some frames and read positions and joint values back. Anchors are given in room
// coordinates, so the bodies must already be in place when the joint is made. Joint values are
// measured from the pose at that moment, except for a distance joint, which reports its length.
constexpr float kQuarterTurnPerSecond = kPi / 2;  // rad/s

// A static pin at (100, 100) and a 1 kg box whose origin is `offset` from it.
struct PinAndBox {
    // Declared first because the constructor creates the pin and the box in it, and members are
    // initialised in the order they are declared.
    World world;
    BodyId pin;
    BodyId box;
    explicit PinAndBox(Vec2 offset, Vec2 gravity = {0, 10})
        : world(gravity, 60),
          pin(world.createBody(shapelessBody(BodyKind::Static), {100, 100}, 0, 1)),
          box(world.createBody(boxBody(BodyKind::Dynamic, 5, 5), {100 + offset.x, 100 + offset.y}, 0, 2)) {}
};

TEST(RevoluteMotor, PositiveSpeedTurnsTheBodyClockwiseOnScreen) {
    // Without gravity the motor is the only thing that can turn the box.
    PinAndBox rig({10, 0}, {0, 0});
    RevoluteSpec desc;
    desc.anchor = {100, 100};
    desc.enableMotor = true;
    desc.maxMotorTorque = 1000;
    // Sixty frames at 60 per second make one second, so this speed gives a turn of 90°.
    desc.motorSpeed = kQuarterTurnPerSecond;
    rig.world.createRevolute(rig.pin, rig.box, desc);
    stepFrames(rig.world, 60);

    // The box started right of the pin; a quarter turn clockwise on screen puts it below.
    EXPECT_NEAR(rig.world.rotation(rig.box), 90.0f, 1.0f);
    EXPECT_NEAR(rig.world.position(rig.box).x, 100.0f, 0.3f);
    EXPECT_NEAR(rig.world.position(rig.box).y, 110.0f, 0.3f);
}

TEST(RevoluteMotor, CanBeSwitchedOnAndDrivenWhileTheJointExists) {
    PinAndBox rig({0, 0}, {0, 0});
    RevoluteSpec desc;
    desc.anchor = {100, 100};
    const JointId joint = rig.world.createRevolute(rig.pin, rig.box, desc);
    stepFrames(rig.world, 10);
    // With the motor still off and no gravity, nothing may have moved yet. The later angle is then
    // the work of the motor alone.
    ASSERT_NEAR(rig.world.rotation(rig.box), 0.0f, 1e-3f);

    rig.world.enableMotor(joint, true);
    rig.world.setMaxMotorTorque(joint, 1000);
    // A negative speed turns counter-clockwise, so one second brings the joint to -90°.
    rig.world.setMotorSpeed(joint, -kQuarterTurnPerSecond);
    stepFrames(rig.world, 60);
    EXPECT_NEAR(rig.world.jointAngle(joint), -90.0f, 1.0f);

    rig.world.enableMotor(joint, false);
    // Switching the motor off does not stop the box, which would go on spinning without gravity or
    // a limit. Its spin is cleared so that the next check shows that the disabled motor no longer
    // turns it.
    rig.world.setAngularVelocity(rig.box, 0);
    stepFrames(rig.world, 30);
    EXPECT_NEAR(rig.world.jointAngle(joint), -90.0f, 1.0f);
}

TEST(WheelMotor, PositiveSpeedTurnsTheWheelClockwiseOnScreen) {
    PinAndBox rig({0, 0}, {0, 0});
    WheelSpec desc;
    desc.anchor = {100, 100};
    // The wheel may slide along this vertical axis on its spring. With no gravity the spring has
    // nothing to carry, and only the turning is tested.
    desc.axis = {0, 1};
    desc.enableMotor = true;
    desc.maxMotorTorque = 1000;
    desc.motorSpeed = kQuarterTurnPerSecond;
    desc.frequencyHz = 4;
    desc.dampingRatio = 0.7f;
    rig.world.createWheel(rig.pin, rig.box, desc);
    stepFrames(rig.world, 60);
    EXPECT_NEAR(rig.world.rotation(rig.box), 90.0f, 1.0f);
}

struct SlideCase {
    const char* name;
    // Must have length 1, because the test multiplies it by a travel in pixels to get the expected
    // position: (0.6, -0.8) qualifies, as 0.36 + 0.64 = 1.
    Vec2 axis;
    friend void PrintTo(const SlideCase& c, std::ostream* out) { *out << c.name; }
};

class PrismaticLimits : public ::testing::TestWithParam<SlideCase> {};

TEST_P(PrismaticLimits, HoldAtTheGivenPixelTravelFromWhereTheJointWasMade) {
    const Vec2 axis = GetParam().axis;
    const Vec2 start{200, 150};
    World world({0, 10}, 60);
    // The base lies at the room's origin, far from the anchor, so a travel measured from the base
    // instead of from the starting point would show up at once.
    const BodyId base = world.createBody(shapelessBody(BodyKind::Static), {0, 0}, 0, 1);
    const BodyId slider = world.createBody(boxBody(BodyKind::Dynamic, 5, 5), start, 0, 2);
    PrismaticSpec desc;
    desc.anchor = start;
    desc.axis = axis;
    desc.lower = -20;
    desc.upper = 30;
    desc.enableLimit = true;
    desc.enableMotor = true;
    desc.maxMotorForce = 1000;
    // That is 100 px a second, enough to cover the 30 px to the upper limit, and later the 50 px
    // back to the lower one, within 60 frames.
    desc.motorSpeed = 10;  // m/s
    const JointId joint = world.createPrismatic(base, slider, desc);

    // For a prismatic joint jointAngle gives the travel in pixels along the axis. On the UpRight
    // axis a travel of 30 puts the slider at (200 + 18, 150 - 24) = (218, 126), still unturned.
    auto expectAt = [&](float travel, const char* when) {
        const Vec2 p = world.position(slider);
        EXPECT_NEAR(p.x, start.x + axis.x * travel, 0.3f) << when;
        EXPECT_NEAR(p.y, start.y + axis.y * travel, 0.3f) << when;
        EXPECT_NEAR(world.jointAngle(joint), travel, 0.3f) << when;
        EXPECT_NEAR(world.rotation(slider), 0.0f, 0.1f) << when;
    };
    stepFrames(world, 60);
    expectAt(30, "driven to the upper limit");
    world.setMotorSpeed(joint, -10);
    stepFrames(world, 60);
    expectAt(-20, "driven to the lower limit");
    // The motor is still pushing backwards and the slider stands at -20, outside the new range, so
    // it has to be brought back to -5 and held there.
    world.setLimits(joint, 5, -5);  // given either way round
    stepFrames(world, 60);
    expectAt(-5, "after narrowing the limits");
    // The motor stays enabled. Taking away its force keeps it from braking the slider towards its
    // target speed of zero.
    world.setMaxMotorForce(joint, 0);
    world.enableLimit(joint, false);
    world.setMotorSpeed(joint, 0);
    world.setVelocity(slider, {axis.x * 2, axis.y * 2});
    stepFrames(world, 10);
    // Starting from -5, the slider must get past the former upper limit of 5, which takes more
    // than 10 px in 10 frames.
    EXPECT_GT(world.jointAngle(joint), 5.0f) << "free to slide once the limit is off";
}

INSTANTIATE_TEST_SUITE_P(Axes, PrismaticLimits,
                         ::testing::Values(SlideCase{"Right", {1, 0}}, SlideCase{"Down", {0, 1}},
                                           SlideCase{"UpRight", {0.6f, -0.8f}}),
                         [](const auto& info) { return info.param.name; });

TEST(Revolute, TwoJointsBetweenTheSameBodiesHoldThemRigidly) {
    World world({0, 10}, 60);
    const BodyId ground = world.createBody(shapelessBody(BodyKind::Static), {0, 0}, 0, 1);
    const BodyId a = world.createBody(boxBody(BodyKind::Dynamic, 20, 5), {100, 100}, 0, 2);
    // Each beam is 40 px long, so a covers x from 80 to 120 and b from 120 to 160. They meet at x
    // = 120, where the two links sit 10 px apart, one at the top edge and one at the bottom.
    const BodyId b = world.createBody(boxBody(BodyKind::Dynamic, 20, 5), {140, 100}, 0, 3);
    RevoluteSpec hinge;
    hinge.anchor = {80, 100};
    world.createRevolute(ground, a, hinge);
    for (Vec2 anchor : {Vec2{120, 95}, Vec2{120, 105}}) {
        RevoluteSpec link;
        link.anchor = anchor;
        world.createRevolute(a, b, link);
    }
    // Folded under gravity, a single link would bend; two hold the pair as one beam.
    for (int frame = 0; frame < 120; ++frame) {
        world.step();
        // Checked after every step, so that a bend which later straightens out is caught too. As
        // one beam, the two keep the same rotation and their centres stay 40 px apart.
        const Vec2 pa = world.position(a), pb = world.position(b);
        ASSERT_NEAR(world.rotation(b) - world.rotation(a), 0.0f, 1.0f) << "frame " << frame;
        ASSERT_NEAR(std::hypot(pb.x - pa.x, pb.y - pa.y), 40.0f, 0.3f) << "frame " << frame;
    }
    // Without this, a pair that never moved at all would pass the checks in the loop.
    EXPECT_GT(world.rotation(a), 30.0f) << "the beam swung clockwise about its hinge";
}

// A 40 px arm hinged at (100, 100) by its left or right end, sticking out level when made.
struct Arm {
    World world{{0, 10}, 60};
    BodyId ground = world.createBody(shapelessBody(BodyKind::Static), {0, 0}, 0, 1);
    BodyId arm;
    JointId joint;
    Arm(float side, float madeAt, RevoluteSpec desc) {
        // A side of 1 puts the centre at x = 120 and -1 puts it at 80, so an unturned arm has one
        // end on the hinge at x = 100. A madeAt other than zero turns the box about its own
        // centre, which stays level with the hinge.
        arm = world.createBody(boxBody(BodyKind::Dynamic, 20, 5), {100 + side * 20, 100}, madeAt, 2);
        // The spec is passed by value and its anchor is overwritten here, so callers need set only
        // limits or motor.
        desc.anchor = {100, 100};
        joint = world.createRevolute(ground, arm, desc);
    }
};

TEST(Revolute, LockedAngleHoldsItsAngle) {
    for (float madeAt : {0.0f, 30.0f}) {
        RevoluteSpec locked;
        // The lower and upper limits keep their default values, and the arm must then stay at the
        // pose it was made in, against gravity.
        locked.enableLimit = true;
        Arm rig(1, madeAt, locked);
        stepFrames(rig.world, 60);
        EXPECT_NEAR(rig.world.rotation(rig.arm), madeAt, 1.0f) << "made at " << madeAt;
        // The joint angle reads zero even for the arm made at 30°, since it is counted from the
        // pose at creation and not from the room's axes.
        EXPECT_NEAR(rig.world.jointAngle(rig.joint), 0.0f, 1.0f) << "made at " << madeAt;
    }
}

TEST(Revolute, AngleIsClockwiseFromWhereItWasMade) {
    RevoluteSpec free;
    Arm right(1, 0, free), left(-1, 0, free);
    stepFrames(right.world, 20);
    stepFrames(left.world, 20);
    EXPECT_GT(right.world.jointAngle(right.joint), 5.0f);  // the right arm falls clockwise
    // Hinged by its right end, the arm drops on the left, which is counter-clockwise and so
    // negative.
    EXPECT_LT(left.world.jointAngle(left.joint), -5.0f);
}

TEST(Revolute, LimitsCanBeChangedWhileTheJointExists) {
    RevoluteSpec desc;
    desc.lower = 0;
    desc.upper = 30;
    desc.enableLimit = true;
    Arm rig(1, 0, desc);
    stepFrames(rig.world, 120);
    // Gravity turns the arm clockwise until the upper limit stops it. When the limit moves to 60
    // the arm falls on, and with no limit it has to pass 65.
    EXPECT_NEAR(rig.world.jointAngle(rig.joint), 30.0f, 1.0f);
    rig.world.setLimits(rig.joint, 0, 60);
    stepFrames(rig.world, 120);
    EXPECT_NEAR(rig.world.jointAngle(rig.joint), 60.0f, 1.0f);
    rig.world.enableLimit(rig.joint, false);
    stepFrames(rig.world, 20);
    EXPECT_GT(rig.world.jointAngle(rig.joint), 65.0f);
}

struct HangCase {
    const char* name;
    // Each case makes its own kind of joint between the same two bodies, so that one test body
    // serves all the kinds.
    std::function<JointId(World&, BodyId pin, BodyId box)> hang;  // the box's centre is at (100, 120)
    friend void PrintTo(const HangCase& c, std::ostream* out) { *out << c.name; }
};

class Reaction : public ::testing::TestWithParam<HangCase> {};

TEST_P(Reaction, HangingOneKilogramReadsTenNewtonsUpOnTheBody) {
    PinAndBox rig({0, 20});
    // The expected force rests on this mass: 1 kg at 10 m/s² needs 10 N to hold it.
    ASSERT_NEAR(rig.world.mass(rig.box), 1.0f, 1e-5f);
    const JointId joint = GetParam().hang(rig.world, rig.pin, rig.box);
    stepFrames(rig.world, 60);
    const Vec2 force = rig.world.reactionForce(joint);
    EXPECT_NEAR(force.x, 0.0f, 0.2f);
    // Negative y is up on screen, so this is the force the joint puts on the box, not the box's
    // pull on the pin.
    EXPECT_NEAR(force.y, -10.0f, 0.2f);
}

INSTANTIATE_TEST_SUITE_P(Kinds, Reaction,
                         ::testing::Values(HangCase{"Revolute",
                                                    [](World& w, BodyId pin, BodyId box) {
                                                        RevoluteSpec s;
                                                        s.anchor = {100, 120};
                                                        return w.createRevolute(pin, box, s);
                                                    }},
                                           HangCase{"Distance",
                                                    [](World& w, BodyId pin, BodyId box) {
                                                        DistanceSpec s;
                                                        s.anchorA = {100, 100};
                                                        s.anchorB = {100, 120};
                                                        return w.createDistance(pin, box, s);
                                                    }},
                                           HangCase{"Prismatic",
                                                    [](World& w, BodyId pin, BodyId box) {
                                                        PrismaticSpec s;
                                                        s.anchor = {100, 120};
                                                        // A level axis leaves the box free to slide sideways
                                                        // while the joint carries its weight. With a
                                                        // vertical axis it would simply fall.
                                                        s.axis = {1, 0};
                                                        return w.createPrismatic(pin, box, s);
                                                    }},
                                           HangCase{"Wheel",
                                                    [](World& w, BodyId pin, BodyId box) {
                                                        WheelSpec s;
                                                        s.anchor = {100, 120};
                                                        // Across the axis a wheel joint is rigid, so the
                                                        // level axis makes it bear the weight without using
                                                        // its spring.
                                                        s.axis = {1, 0};
                                                        return w.createWheel(pin, box, s);
                                                    }}),
                         [](const auto& info) { return info.param.name; });

class Spring : public ::testing::TestWithParam<HangCase> {};

// At 0.5 Hz a spring stretches by g/ω² = 10 / π² m under its load: 10.13 px.
TEST_P(Spring, SettlesWhereItsFrequencySays) {
    PinAndBox rig({0, 20});
    const JointId joint = GetParam().hang(rig.world, rig.pin, rig.box);
    // Five seconds, or two and a half periods at 0.5 Hz. With a damping ratio of 1 the box sinks
    // to its resting place without swinging about it.
    stepFrames(rig.world, 300);
    EXPECT_NEAR(rig.world.position(rig.box).y, 120.0f + 10.13f, 0.5f);
    EXPECT_NEAR(rig.world.position(rig.box).x, 100.0f, 0.1f);
    // Once the box is at rest, the stretched spring must carry the full weight, just as the rigid
    // joints do.
    EXPECT_NEAR(rig.world.reactionForce(joint).y, -10.0f, 0.2f);
}

INSTANTIATE_TEST_SUITE_P(Kinds, Spring,
                         ::testing::Values(HangCase{"Distance",
                                                    [](World& w, BodyId pin, BodyId box) {
                                                        DistanceSpec s;
                                                        s.anchorA = {100, 100};
                                                        s.anchorB = {100, 120};
                                                        s.frequencyHz = 0.5f;
                                                        s.dampingRatio = 1;
                                                        return w.createDistance(pin, box, s);
                                                    }},
                                           HangCase{"Wheel",
                                                    [](World& w, BodyId pin, BodyId box) {
                                                        WheelSpec s;
                                                        s.anchor = {100, 120};
                                                        // Here the axis is vertical so that the weight hangs
                                                        // on the spring, unlike the level axis in the rigid
                                                        // case.
                                                        s.axis = {0, 1};
                                                        s.frequencyHz = 0.5f;
                                                        s.dampingRatio = 1;
                                                        return w.createWheel(pin, box, s);
                                                    }}),
                         [](const auto& info) { return info.param.name; });

TEST(Distance, RigidRodKeepsTheGivenLengthOrTheMadeOne) {
    // A length of zero means the distance between the anchors at creation, here 20 px. With 35 the
    // box starts 15 px too close and the joint has to push it out.
    for (float length : {0.0f, 35.0f}) {
        PinAndBox rig({0, 20});
        rig.world.setVelocity(rig.box, {3, 0});  // swing it so that only the rod keeps the distance
        DistanceSpec s;
        s.anchorA = {100, 100};
        s.anchorB = {100, 120};
        s.length = length;
        const JointId joint = rig.world.createDistance(rig.pin, rig.box, s);
        stepFrames(rig.world, 90);
        const float expected = length > 0 ? length : 20.0f;
        // For a distance joint jointAngle gives the current length in pixels. The position check
        // after it confirms the same length from the bodies themselves.
        EXPECT_NEAR(rig.world.jointAngle(joint), expected, 0.3f) << "length " << length;
        const Vec2 p = rig.world.position(rig.box);
        EXPECT_NEAR(std::hypot(p.x - 100, p.y - 100), expected, 0.3f) << "length " << length;
    }
}

// Handles of one kind never stand in for another, nor for a bare number: each would not compile.
static_assert(!std::is_convertible_v<JointId, FixtureId> && !std::is_constructible_v<FixtureId, JointId>);
static_assert(!std::is_constructible_v<BodyId, JointId> && !std::is_constructible_v<JointId, BodyId>);
// This rules out implicit conversion only. Writing JointId{-5} on purpose still works, and the id
// tests below depend on that.
static_assert(!std::is_convertible_v<int, JointId> && !std::is_convertible_v<JointId, int>);
// Asks whether the call would compile with the wrong kind of handle, so a conversion added to a
// handle type later breaks the build here.
static_assert(!std::is_invocable_v<decltype(&World::destroyJoint), World&, FixtureId>);
static_assert(!std::is_invocable_v<decltype(&World::removeFixture), World&, BodyId, JointId>);
static_assert(!std::is_invocable_v<decltype(&World::setMotorSpeed), World&, BodyId, float>);

TEST(JointIds, AreNeverReusedAndDieWithTheirBodies) {
    PinAndBox rig({0, 20});
    RevoluteSpec s;
    s.anchor = {100, 100};
    const JointId first = rig.world.createRevolute(rig.pin, rig.box, s);
    const JointId second = rig.world.createRevolute(rig.pin, rig.box, s);
    EXPECT_TRUE(first.valid());
    EXPECT_NE(first, second);
    EXPECT_TRUE(rig.world.jointExists(first));

    rig.world.destroyJoint(first);
    EXPECT_FALSE(rig.world.jointExists(first));
    EXPECT_TRUE(rig.world.jointExists(second));

    // Destroying a body takes its remaining joints with it, so the second id dies without a
    // destroyJoint call.
    rig.world.destroyBody(rig.box);
    EXPECT_FALSE(rig.world.jointExists(second));
    // Two ids that were once valid, a default one, two negative ones and one far above those
    // handed out. Every call on them must do nothing, and the reaction force must read zero.
    for (JointId gone : {first, second, JointId{}, JointId{-5}, JointId{-1}, JointId{1000}}) {
        EXPECT_FALSE(rig.world.jointExists(gone));
        rig.world.setMotorSpeed(gone, 1);
        rig.world.setLimits(gone, 0, 1);
        rig.world.destroyJoint(gone);
        EXPECT_FLOAT_EQ(rig.world.reactionForce(gone).y, 0.0f);
    }
    const BodyId other = rig.world.createBody(boxBody(BodyKind::Dynamic, 5, 5), {0, 0}, 0, 3);
    // A joint needs two different bodies that both exist: the same body twice, or one already
    // destroyed, gives back an invalid id.
    EXPECT_FALSE(rig.world.createRevolute(other, other, s).valid());
    EXPECT_FALSE(rig.world.createRevolute(other, rig.box, s).valid());
    // Ids go on rising after their joints are gone, so a stale id kept by a caller cannot come to
    // mean a newer joint.
    EXPECT_GT(rig.world.createRevolute(rig.pin, other, s), second);
    rig.world.step();
}

TEST(JointIds, AJointToAFrozenBodyGoesSlackUntilItIsUnfrozen) {
    World world({0, 10}, 60);
    const BodyId hook = world.createBody(boxBody(BodyKind::Dynamic, 5, 5), {100, 100}, 0, 1);
    const BodyId box = world.createBody(boxBody(BodyKind::Dynamic, 5, 5), {100, 120}, 0, 2);
    DistanceSpec rod;
    rod.anchorA = {100, 100};
    rod.anchorB = {100, 120};
    const JointId joint = world.createDistance(hook, box, rod);
    // The hook is the body that holds the rod's upper end. While it is frozen the rod does not
    // act, though its id stays valid, and the box falls freely.
    world.freeze(hook);
    stepFrames(world, 20);
    // Twenty frames of free fall come to about 5.8 px, just past this mark, so a rod that still
    // held the box even partly would fail here.
    EXPECT_GT(world.position(box).y, 125.0f);
    EXPECT_TRUE(world.jointExists(joint));

    world.unfreeze(hook);
    stepFrames(world, 5);
    const Vec2 a = world.position(hook), b = world.position(box);
    // The box has dropped away from the hook, so the gap is well over 20 px until the rod works
    // again.
    EXPECT_NEAR(std::hypot(b.x - a.x, b.y - a.y), 20.0f, 0.5f) << "the rod pulls them together again";
}

TEST(JointIds, DestroyingAJointSetsItsBodyFree) {
    PinAndBox rig({0, 20});
    RevoluteSpec s;
    // The hinge goes through the box's centre, so gravity cannot swing it, and until the joint is
    // destroyed the box hangs still at y = 120.
    s.anchor = {100, 120};
    const JointId joint = rig.world.createRevolute(rig.pin, rig.box, s);
    stepFrames(rig.world, 10);
    ASSERT_NEAR(rig.world.position(rig.box).y, 120.0f, 0.1f);
    rig.world.destroyJoint(joint);
    stepFrames(rig.world, 20);
    EXPECT_GT(rig.world.position(rig.box).y, 125.0f);
}

}  // namespace
}  // namespace regolith::physics
