// The rover's physical tuning and its drive buttons.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "core/globals.h"
#include "game/level_test_helpers.h"

namespace regolith::testing {
namespace {

constexpr long kSecond = 60;

runtime::Entity* part(Scene& s, runtime::EntityId id) {
    return s.room().find(id);
}

int brokenWheels(Scene& s) {
    int broken = 0;
    for (const core::JointVar* j : roverOf(s)->wheelJoints()) broken += j->value() == core::kNoJoint ? 1 : 0;
    return broken;
}

float wheelSpin(Scene& s, runtime::EntityId wheel) {
    return s.room().world().angularVelocity(part(s, wheel)->body());
}

TEST(RoverDrive, CrossesAFlatLevelInAFewSeconds) {
    Scene s("room_space_robot_02");
    s.run(2);
    pressOn(s, "obj_Right");
    const bool crossed = s.runUntil([&] { return s.room().name() != "room_space_robot_02"; }, 8 * kSecond);
    EXPECT_TRUE(crossed) << "rover at x = " << (roverOf(s) ? roverOf(s)->x : -1);
    EXPECT_EQ(s.room().name(), "room_space_robot_03");
}

class EveryLevel : public ::testing::TestWithParam<int> {};

// What stands in a rover's way on purpose until the player deals with it: a target of the
// crystals, rocks to lift or push aside, a ring of stone, and hollows, pits and pools to bridge.
bool holdsABlocker(const content::RoomMap& map) {
    static const std::vector<std::string> blockers{"obj_asteroid",
                                                   "obj_ice_wall",
                                                   "obj_big_rock",
                                                   "obj_stone_fixture_cntrl",
                                                   "obj_lava_cntrl",
                                                   "obj_lot_water_cntrl",
                                                   "obj_lava1_cntrl",
                                                   "obj_path_small_hole_cntrl",
                                                   "obj_path_cave_lave_cntrl",
                                                   "obj_path_for_labirint1"};
    for (const content::PlacedEntity& placed : map.entities)
        if (std::find(blockers.begin(), blockers.end(), placed.type) != blockers.end()) return true;
    return false;
}

// Where nothing blocks it on purpose, the room's ground carries the rover out at either edge;
// where something does, the rover drives in and stays on the terrain, however far it gets.
TEST_P(EveryLevel, RoverCrossesTheRoomInBothDirections) {
    char name[32];
    std::snprintf(name, sizeof name, "room_space_robot_%02d", GetParam());
    for (int side : {0, 1}) {
        Scene s(name);
        const bool blocked = holdsABlocker(s.room().map());
        s.globals().luno_start_end = side;
        s.run(2);
        pressOn(s, side == 0 ? "obj_Right" : "obj_Left");
        s.runUntil([&] { return s.room().name() != name; }, 12 * kSecond);
        if (!blocked) {
            EXPECT_EQ(s.room().index(), GetParam() + (side == 0 ? 1 : -1))
                << name << " side " << side
                << ", the rover stopped at x = " << (roverOf(s) ? roverOf(s)->x : -1);
        } else if (s.room().name() == name) {
            ASSERT_NE(roverOf(s), nullptr) << name;
            EXPECT_LT(roverOf(s)->y, 768.0f)
                << name << " side " << side << ": the rover fell out of the room";
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Rooms, EveryLevel, ::testing::Range(1, 22),
                         [](const ::testing::TestParamInfo<int>& info) {
                             return "level_" + std::to_string(info.param);
                         });

TEST(RoverDrive, NeverTipsOverOnFlatGroundWhenStartingStoppingAndReversing) {
    Scene s("room_space_robot_02");
    s.run(2);
    float worstTilt = 0.0f;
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
    EXPECT_EQ(s.room().name(), "room_space_robot_02");
}

TEST(RoverDrive, ClimbsTheRampOfLevelTwentyAndHoldsOnItWhenBraked) {
    Scene s("room_space_robot_20");
    s.run(2);
    pressOn(s, "obj_Right");
    ASSERT_TRUE(s.runUntil([&] { return roverOf(s)->x > 500.0f; }, 8 * kSecond)) << roverOf(s)->x;
    EXPECT_LT(roverOf(s)->y, 470.0f) << "it went up the ramp";
    releasePointer(s);
    s.run(2 * kSecond);  // the locked wheels skid to a stop
    const float x = roverOf(s)->x, y = roverOf(s)->y;
    s.run(2 * kSecond);
    EXPECT_NEAR(roverOf(s)->x, x, 3.0f);
    EXPECT_NEAR(roverOf(s)->y, y, 3.0f);
    EXPECT_LT(std::fabs(roverOf(s)->rotation() + 20.0f), 6.0f) << "resting along the ramp";
}

TEST(RoverDrive, ReleaseAnywhereStopsEveryMotorAndClearsBothFlags) {
    Scene s("room_space_robot_02");
    s.run(2);
    pressOn(s, "obj_Right");
    s.run(kSecond / 2);
    EXPECT_EQ(s.globals().right_pressed, 1);
    EXPECT_EQ(s.room().first("obj_Right")->frame(), 1);
    EXPECT_GT(wheelSpin(s, roverOf(s)->i1), 20.0f) << "clockwise spin";
    s.globals().left_pressed = 1;  // both flags fall, whichever button was held
    s.run(1, inFrames(s, 1, "move 600 300") + inFrames(s, 1, "release 600 300"));
    EXPECT_EQ(s.globals().right_pressed, 0);
    EXPECT_EQ(s.globals().left_pressed, 0);
    EXPECT_EQ(s.room().first("obj_Right")->frame(), 0);
    s.run(kSecond);
    for (runtime::EntityId w : {roverOf(s)->i1, roverOf(s)->i2, roverOf(s)->i3, roverOf(s)->i4})
        EXPECT_NEAR(wheelSpin(s, w), 0.0f, 5.0f);
}

TEST(RoverDrive, LeftDrivesTheRoverLeftward) {
    Scene s("room_space_robot_02");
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
    Scene s("room_space_robot_02");
    s.run(2);
    rover::LunoModel* r = roverOf(s);
    // Push a wheel right into the hull: parts of one rover pass through each other.
    runtime::Entity* wheel = part(s, r->i2);
    wheel->moveTo(r->x, r->y);
    s.run(1);
    for (const physics::ContactPair& pair : s.room().world().touchingPairs()) {
        const std::vector<std::uint64_t> own{static_cast<std::uint64_t>(r->id()),
                                             static_cast<std::uint64_t>(r->i2)};
        const bool a = std::find(own.begin(), own.end(), pair.ownerA) != own.end();
        const bool b = std::find(own.begin(), own.end(), pair.ownerB) != own.end();
        EXPECT_FALSE(a && b) << "hull and wheel touch";
    }
    Scene drive("room_space_robot_20");
    drive.run(2);
    pressOn(drive, "obj_Right");
    drive.run(3 * kSecond);
    rover::LunoModel* climber = roverOf(drive);
    EXPECT_NEAR(part(drive, climber->i5)->rotation(), climber->rotation(), 1.0f);
}

TEST(RoverDrive, HoldingRightIntoTheNextRoomDoesNotDriveItsRover) {
    Scene s("room_space_robot_02");
    s.run(2);
    pressOn(s, "obj_Right");
    shiftRover(s, 1130, 0);
    s.run(1);
    ASSERT_EQ(s.room().name(), "room_space_robot_03");
    s.run(kSecond);
    EXPECT_EQ(s.globals().right_pressed, 0);
    EXPECT_EQ(s.room().first("obj_Right")->frame(), 0);
    EXPECT_NEAR(roverOf(s)->x, 0.0f, 2.0f);
}

TEST(RoverWheels, BreakOnlyAboveTheThreshold) {
    EXPECT_FALSE(rover::wheelBreaks(-500.0));
    EXPECT_FALSE(rover::wheelBreaks(10.0));
    EXPECT_TRUE(rover::wheelBreaks(10.001));
    EXPECT_TRUE(rover::wheelBreaks(200.0));
}

TEST(RoverWheels, WheelsHangingFromAHeldHullBreakOffOnlyInLevelFive) {
    for (const char* room : {"room_space_robot_05", "room_space_robot_04"}) {
        Scene s(room);
        s.run(kSecond);
        EXPECT_EQ(brokenWheels(s), 0) << room << ": a rover resting on the ground keeps its wheels";
        // Lifted and held there, the hull carries its wheels hanging below it.
        shiftRover(s, 0, -200);
        s.room().world().setBodyKind(roverOf(s)->body(), physics::BodyKind::Static);
        s.run(kSecond / 2);
        const bool breaks = std::string(room) == "room_space_robot_05";
        EXPECT_EQ(brokenWheels(s), breaks ? 4 : 0) << room;
        if (breaks) {
            EXPECT_GT(*roverOf(s)->reactionForceY1, 10.0);
        }
    }
}

// The wheels of level five come off when they are torn from the hull, not from driving.
TEST(RoverWheels, HardDrivingOnFlatGroundKeepsEveryWheelInLevelFive) {
    Scene s("room_space_robot_05");
    s.run(kSecond);
    pressOn(s, "obj_Right");
    s.run(2 * kSecond);
    pressOn(s, "obj_Left");  // reverse at speed
    s.run(kSecond);
    releasePointer(s);  // full brake
    s.run(kSecond);
    EXPECT_EQ(brokenWheels(s), 0);
    EXPECT_LT(*roverOf(s)->reactionForceY4, 0.0) << "the hull rests on its springs";
}

// A broken joint is left alone: the buttons drive the wheels that are still on.
TEST(RoverWheels, RightStillDrivesTheWheelsThatAreLeft) {
    Scene s("room_space_robot_04");
    s.run(kSecond);
    rover::LunoModel* r = roverOf(s);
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
