// The rover's physical tuning and its drive buttons.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "core/globals.h"
#include "game/level_test_helpers.h"
#include "game/support/plain_levels.h"

namespace regolith::testing {
namespace {

// Holds down the on-screen drive buttons, runs the scene for a number of frames and then reads the
// rover's position, tilt, wheel spin and joints. A press lasts until a release is sent, so the
// frames run after pressOn are driving time. The drive tests cover crossing, braking, reversing,
// climbing and changing rooms; the wheel tests cover when joints break and how the rover drives
// without one. Durations are counted in frames, 60 to a second.
constexpr long kSecond = 60;

runtime::Entity* part(Scene& s, runtime::EntityId id) {
    return s.room().find(id);
}

// Counts joint variables that hold kNoJoint, so a joint broken by the game and one cleared by a
// test count alike.
int brokenWheels(Scene& s) {
    int broken = 0;
    for (const core::JointVar* j : roverOf(s)->wheelJoints()) broken += j->value() == core::kNoJoint ? 1 : 0;
    return broken;
}

// The sign gives the direction: positive is clockwise and drives the rover right, negative drives
// it left.
float wheelSpin(Scene& s, runtime::EntityId wheel) {
    return s.room().world().angularVelocity(part(s, wheel)->body());
}

TEST(RoverDrive, CrossesAFlatLevelInAFewSeconds) {
    Scene s("room_space_robot_02", plainLevels());
    s.run(2);
    pressOn(s, "obj_Right");
    // Stops at the room change, or gives up after 8 * 60 = 480 frames.
    const bool crossed = s.runUntil([&] { return s.room().name() != "room_space_robot_02"; }, 8 * kSecond);
    EXPECT_TRUE(crossed) << "rover at x = " << (roverOf(s) ? roverOf(s)->x : -1);
    EXPECT_EQ(s.room().name(), "room_space_robot_03");
}

TEST(RoverDrive, NeverTipsOverOnFlatGroundWhenStartingStoppingAndReversing) {
    Scene s("room_space_robot_02", plainLevels());
    s.run(2);
    float worstTilt = 0.0f;
    // Samples after every frame, because a short tilt would be over by the end of a phase. The
    // maximum is captured by reference and so covers all four phases.
    auto watch = [&](long frames) {
        for (long i = 0; i < frames; ++i) {
            s.run(1);
            worstTilt = std::max(worstTilt, std::fabs(roverOf(s)->rotation()));
        }
    };
    pressOn(s, "obj_Right");
    watch(2 * kSecond);
    releasePointer(s);  // full brake at speed
    watch(kSecond);
    pressOn(s, "obj_Left");
    watch(kSecond);
    pressOn(s, "obj_Right");  // straight from reverse to forward
    watch(kSecond);
    EXPECT_LT(worstTilt, 12.0f);
    // The five seconds of driving must not reach the next room, or the later samples would come
    // from another start.
    EXPECT_EQ(s.room().name(), "room_space_robot_02");
}

TEST(RoverDrive, ClimbsTheRampOfLevelTwentyAndHoldsOnItWhenBraked) {
    Scene s("room_space_robot_20", plainLevels());
    s.run(2);
    pressOn(s, "obj_Right");
    // An assertion, since the braking checks below mean nothing unless the rover has reached the
    // ramp.
    ASSERT_TRUE(s.runUntil([&] { return roverOf(s)->x > 500.0f; }, 8 * kSecond)) << roverOf(s)->x;
    // y grows downward, so a smaller y means higher up.
    EXPECT_LT(roverOf(s)->y, 470.0f) << "it went up the ramp";
    releasePointer(s);
    s.run(2 * kSecond);  // the locked wheels skid to a stop
    const float x = roverOf(s)->x, y = roverOf(s)->y;
    s.run(2 * kSecond);
    EXPECT_NEAR(roverOf(s)->x, x, 3.0f);
    EXPECT_NEAR(roverOf(s)->y, y, 3.0f);
    // The ramp rises to the right, which is a rotation of about -20; values between -26 and -14
    // pass.
    EXPECT_LT(std::fabs(roverOf(s)->rotation() + 20.0f), 6.0f) << "resting along the ramp";
}

TEST(RoverDrive, ReleaseAnywhereStopsEveryMotorAndClearsBothFlags) {
    Scene s("room_space_robot_02", plainLevels());
    s.run(2);
    pressOn(s, "obj_Right");
    s.run(kSecond / 2);
    EXPECT_EQ(s.globals().right_pressed, 1);
    EXPECT_EQ(s.room().first("obj_Right")->frame(), 1);
    EXPECT_GT(wheelSpin(s, roverOf(s)->i1), 20.0f) << "clockwise spin";
    s.globals().left_pressed = 1;  // both flags fall, whichever button was held
    // The pointer leaves the button and is released elsewhere within the single frame that is run,
    // so the release cannot depend on what lies under it.
    s.run(1, inFrames(s, 1, "move 600 300") + inFrames(s, 1, "release 600 300"));
    EXPECT_EQ(s.globals().right_pressed, 0);
    EXPECT_EQ(s.globals().left_pressed, 0);
    EXPECT_EQ(s.room().first("obj_Right")->frame(), 0);
    s.run(kSecond);
    for (runtime::EntityId w : {roverOf(s)->i1, roverOf(s)->i2, roverOf(s)->i3, roverOf(s)->i4})
        EXPECT_NEAR(wheelSpin(s, w), 0.0f, 5.0f);
}

TEST(RoverDrive, LeftDrivesTheRoverLeftward) {
    Scene s("room_space_robot_02", plainLevels());
    s.globals().luno_start_end = 1;
    s.run(2);
    const float start = roverOf(s)->x;
    pressOn(s, "obj_Left");
    EXPECT_EQ(s.globals().left_pressed, 1);
    s.run(2 * kSecond);
    EXPECT_LT(roverOf(s)->x, start - 80.0f);
    EXPECT_LT(wheelSpin(s, roverOf(s)->i3), -100.0f);
}

TEST(RoverDrive, HullAndWheelsNeverCollideAndThePanelKeepsItsAngle) {
    Scene s("room_space_robot_02", plainLevels());
    s.run(2);
    rover::LunoModel* r = roverOf(s);
    // Push a wheel right into the hull: parts of one rover pass through each other.
    runtime::Entity* wheel = part(s, r->i2);
    wheel->moveTo(r->x, r->y);
    s.run(1);
    for (const physics::ContactPair& pair : s.room().world().touchingPairs()) {
        const std::vector<std::uint64_t> own{static_cast<std::uint64_t>(r->id()),
                                             static_cast<std::uint64_t>(r->i2)};
        // Either part may be reported as ownerA, so both owners are looked up in the same list. A
        // wheel touching the ground matches on one side only and passes.
        const bool a = std::find(own.begin(), own.end(), pair.ownerA) != own.end();
        const bool b = std::find(own.begin(), own.end(), pair.ownerB) != own.end();
        EXPECT_FALSE(a && b) << "hull and wheel touch";
    }
    // The angle is compared in the ramp room, because on level ground both rotations would stay
    // near 0 and even a part that did not follow the hull would match.
    Scene drive("room_space_robot_20", plainLevels());
    drive.run(2);
    pressOn(drive, "obj_Right");
    drive.run(3 * kSecond);
    rover::LunoModel* climber = roverOf(drive);
    EXPECT_NEAR(part(drive, climber->i5)->rotation(), climber->rotation(), 1.0f);
}

TEST(RoverDrive, HoldingRightIntoTheNextRoomDoesNotDriveItsRover) {
    Scene s("room_space_robot_02", plainLevels());
    s.run(2);
    pressOn(s, "obj_Right");
    // Carries the rover past the end of the room at once, with the button still held and no
    // release sent.
    shiftRover(s, 1130, 0);
    s.run(1);
    ASSERT_EQ(s.room().name(), "room_space_robot_03");
    s.run(kSecond);
    EXPECT_EQ(s.globals().right_pressed, 0);
    EXPECT_EQ(s.room().first("obj_Right")->frame(), 0);
    EXPECT_NEAR(roverOf(s)->x, 0.0f, 2.0f);
}

// The comparison is strict and signed: exactly 10 holds, 10.001 breaks, and -500 holds however
// large it is.
TEST(RoverWheels, BreakOnlyAboveTheThreshold) {
    EXPECT_FALSE(rover::wheelBreaks(-500.0));
    EXPECT_FALSE(rover::wheelBreaks(10.0));
    EXPECT_TRUE(rover::wheelBreaks(10.001));
    EXPECT_TRUE(rover::wheelBreaks(200.0));
}

TEST(RoverWheels, WheelsHangingFromAHeldHullBreakOffOnlyInLevelFive) {
    // Room 02 is the control: it gets the same lift and the same hanging wheels, but no joint may
    // break there.
    for (const char* room : {"room_space_robot_05", "room_space_robot_02"}) {
        Scene s(room, plainLevels());
        s.run(kSecond);
        EXPECT_EQ(brokenWheels(s), 0) << room << ": a rover resting on the ground keeps its wheels";
        // Lifted and held there, the hull carries its wheels hanging below it.
        shiftRover(s, 0, -200);
        // A static body does not fall, so the joints have to carry the wheels.
        s.room().world().setBodyKind(roverOf(s)->body(), physics::BodyKind::Static);
        s.run(kSecond / 2);
        const bool breaks = std::string(room) == "room_space_robot_05";
        EXPECT_EQ(brokenWheels(s), breaks ? 4 : 0) << room;
        if (breaks) {
            // The force stays readable after the break and is still above the threshold of 10.
            EXPECT_GT(*roverOf(s)->reactionForceY1, 10.0);
        }
    }
}

// The wheels of level five come off when they are torn from the hull, not from driving.
TEST(RoverWheels, HardDrivingOnFlatGroundKeepsEveryWheelInLevelFive) {
    Scene s("room_space_robot_05", plainLevels());
    s.run(kSecond);
    pressOn(s, "obj_Right");
    s.run(2 * kSecond);
    pressOn(s, "obj_Left");  // reverse at speed
    s.run(kSecond);
    releasePointer(s);  // full brake
    s.run(kSecond);
    EXPECT_EQ(brokenWheels(s), 0);
    // Negative is the opposite sign to the hanging wheels' force, so a resting hull stays far from
    // the break threshold.
    EXPECT_LT(*roverOf(s)->reactionForceY4, 0.0) << "the hull rests on its springs";
}

// A broken joint is left alone: the buttons drive the wheels that are still on.
TEST(RoverWheels, RightStillDrivesTheWheelsThatAreLeft) {
    Scene s("room_space_robot_02", plainLevels());
    s.run(kSecond);
    rover::LunoModel* r = roverOf(s);
    // The joint is destroyed first because its id is read from the variable that the next line
    // clears. The cleared variable is what brokenWheels counts.
    s.room().world().destroyJoint(r->j1.id());
    r->j1.clear();
    const float start = r->x;
    pressOn(s, "obj_Right");
    s.run(2 * kSecond);
    EXPECT_GT(roverOf(s)->x, start + 30.0f) << "slowed by its tail dragging";
    EXPECT_GT(wheelSpin(s, roverOf(s)->i3), 20.0f);
    EXPECT_EQ(brokenWheels(s), 1);
}

}  // namespace
}  // namespace regolith::testing
