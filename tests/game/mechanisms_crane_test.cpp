// The grabber crane: its travel, its joints, its claws, and carrying a load across the room.
#include <gtest/gtest.h>

#include <cmath>

#include "game/level_test_helpers.h"
#include "mechanisms/mechanism_types.h"

namespace regolith::testing {
namespace {

using mechanisms::CraneController;

constexpr long kSecond = 60;

CraneController& craneOf(Scene& s) {
    return *s.room().first<CraneController>(mechanisms::kCraneControllerType);
}

runtime::Entity& balloonOf(Scene& s) {
    return *s.room().find(craneOf(s).i2);
}

void press(Scene& s, runtime::EntityId button) {
    const runtime::Entity* b = s.room().find(button);
    pressAt(s, b->x, b->y);
}

// Holds the button until the balloon stops moving along the axis, then lets go.
void driveUntilStopped(Scene& s, runtime::EntityId button, long limit = 20 * kSecond) {
    press(s, button);
    float lastX = 1e9f, lastY = 1e9f;
    for (long i = 0; i < limit; i += 10) {
        s.run(10);
        const runtime::Entity& b = balloonOf(s);
        if (std::fabs(b.x - lastX) < 0.1f && std::fabs(b.y - lastY) < 0.1f) break;
        lastX = b.x, lastY = b.y;
    }
    releasePointer(s);
}

TEST(Crane, ButtonsStandWhereTheRoomSays) {
    Scene s("room_space_robot_07");
    const runtime::Entity* up = s.room().find(craneOf(s).ib_u);
    EXPECT_FLOAT_EQ(up->x, 125.0f);
    EXPECT_FLOAT_EQ(up->y, 460.0f);
    EXPECT_FLOAT_EQ(up->imageAngle, 180.0f);
    Scene other("room_space_robot_01");
    auto* crane = dynamic_cast<CraneController*>(other.room().create(mechanisms::kCraneControllerType, 0, 0));
    const runtime::Entity* otherUp = other.room().find(crane->ib_u);
    EXPECT_FLOAT_EQ(otherUp->x, 512.0f);
    EXPECT_FLOAT_EQ(otherUp->y, 640.0f);
    EXPECT_FLOAT_EQ(other.room().find(crane->ib_l)->imageAngle, 270.0f);
}

// The rail's limits are counted from where the joint is made, so the ends are the room's edges
// whatever the start; up and down the balloon stops at -200 and 230. A room of flat ground low
// enough for the claws, with a crane of its own.
TEST(Crane, TravelStopsAtTheRoomsEdgesAndTheLiftsEnds) {
    Scene s("room_space_robot_01");
    s.room().create(mechanisms::kCraneControllerType, 0, 0);
    s.run(2);
    CraneController& crane = craneOf(s);
    driveUntilStopped(s, crane.ib_r);
    EXPECT_NEAR(balloonOf(s).x, 1024.0f, 2.0f);
    driveUntilStopped(s, crane.ib_d);
    EXPECT_NEAR(balloonOf(s).y, 230.0f, 2.0f);
    driveUntilStopped(s, crane.ib_u);
    EXPECT_NEAR(balloonOf(s).y, -200.0f, 2.0f);
    driveUntilStopped(s, crane.ib_l);  // from high up and the right edge
    EXPECT_NEAR(balloonOf(s).x, 0.0f, 2.0f);
    EXPECT_NEAR(balloonOf(s).y, -200.0f, 3.0f) << "the rail keeps the height it was made at";
    driveUntilStopped(s, crane.ib_r);  // from the left edge
    EXPECT_NEAR(balloonOf(s).x, 1024.0f, 2.0f);
}

TEST(Crane, OnlyOneCarriageJointAtATimeAndNoneRemadeForTheSameDirection) {
    Scene s("room_space_robot_07");
    s.run(2);
    CraneController& crane = craneOf(s);
    EXPECT_FALSE(crane.jprism0.empty());
    EXPECT_TRUE(crane.jprism1.empty());
    press(s, crane.ib_l);
    s.run(20);
    releasePointer(s);
    const core::JointVar rail = crane.jprism0;
    press(s, crane.ib_l);
    s.run(20);
    releasePointer(s);
    EXPECT_EQ(crane.jprism0.value(), rail.value()) << "Left twice makes no new joint";
    press(s, crane.ib_u);
    s.run(20);
    releasePointer(s);
    EXPECT_TRUE(crane.jprism0.empty());
    EXPECT_FALSE(crane.jprism1.empty());
    const float height = balloonOf(s).y;
    press(s, crane.ib_l);
    s.run(30);
    releasePointer(s);
    EXPECT_FALSE(crane.jprism0.empty());
    EXPECT_TRUE(crane.jprism1.empty());
    EXPECT_NEAR(balloonOf(s).y, height, 2.0f) << "the rail is made at the current height";
}

// Released, the carriage comes to rest within a few pixels, the motor giving like a stiff
// spring under the rig's momentum, and then stays there.
TEST(Crane, AReleasedCarriageHoldsStill) {
    Scene s("room_space_robot_07");
    s.run(2);
    CraneController& crane = craneOf(s);
    for (runtime::EntityId button : {crane.ib_r, crane.ib_d, crane.ib_u}) {
        press(s, button);
        s.run(40);
        releasePointer(s);
        const float releasedX = balloonOf(s).x, releasedY = balloonOf(s).y;
        s.run(5 * kSecond);
        const float x = balloonOf(s).x, y = balloonOf(s).y;
        EXPECT_NEAR(x, releasedX, 8.0f);
        EXPECT_NEAR(y, releasedY, 8.0f);
        s.run(2 * kSecond);
        EXPECT_NEAR(balloonOf(s).x, x, 1.0f);
        EXPECT_NEAR(balloonOf(s).y, y, 1.0f);
    }
}

TEST(Crane, TheClawButtonSwingsTheClawsToTwentyFiveDegreesAndBack) {
    Scene s("room_space_robot_07");
    s.run(2);
    CraneController& crane = craneOf(s);
    physics::World& world = s.room().world();
    EXPECT_NEAR(world.jointAngle(crane.jrev_cap1.id()), 0.0f, 0.5f);
    pressOn(s, "obj_capturer_close");
    releasePointer(s);
    s.run(kSecond);
    EXPECT_NEAR(world.jointAngle(crane.jrev_cap1.id()), 25.0f, 1.0f);
    EXPECT_NEAR(world.jointAngle(crane.jrev_cap2.id()), -25.0f, 1.0f);
    EXPECT_EQ(s.room().first("obj_capturer_close")->frame(), 1);
    pressOn(s, "obj_capturer_close");
    releasePointer(s);
    s.run(3 * kSecond);
    EXPECT_NEAR(world.jointAngle(crane.jrev_cap1.id()), 0.0f, 1.0f);
    EXPECT_NEAR(world.jointAngle(crane.jrev_cap2.id()), 0.0f, 1.0f);
    EXPECT_EQ(s.room().first("obj_capturer_close")->frame(), 0);
}

// Raise the open claws, bring them over the load, lower, close, lift, carry it right, lower and
// open: the load goes with the claws and is set down across the room.
void carryAcross(const char* room, const char* load, float reach) {
    SCOPED_TRACE(reach);
    Scene s(room);
    s.run(2);
    CraneController& crane = craneOf(s);
    runtime::Entity* rock = s.room().first(load);
    ASSERT_NE(rock, nullptr) << room;
    s.run(kSecond);  // the load settles
    pressOn(s, "obj_capturer_close");
    releasePointer(s);
    press(s, crane.ib_u);
    s.run(kSecond);
    releasePointer(s);
    press(s, rock->x < balloonOf(s).x + reach ? crane.ib_l : crane.ib_r);
    s.runUntil([&] { return std::fabs(balloonOf(s).x + reach - rock->x) < 1.0f; }, 30 * kSecond);
    releasePointer(s);
    driveUntilStopped(s, crane.ib_d);
    pressOn(s, "obj_capturer_close");  // close on the load
    releasePointer(s);
    s.run(2 * kSecond);
    const float restingY = rock->y;
    driveUntilStopped(s, crane.ib_u);
    EXPECT_LT(rock->y, restingY - 150.0f) << room << ": lifted";
    press(s, crane.ib_r);
    s.runUntil([&] { return balloonOf(s).x >= 900.0f; }, 40 * kSecond);
    releasePointer(s);
    EXPECT_GT(rock->x, 800.0f) << room << ": carried";
    driveUntilStopped(s, crane.ib_d);
    pressOn(s, "obj_capturer_close");
    releasePointer(s);
    s.run(3 * kSecond);
    EXPECT_GT(rock->x, 750.0f) << room;
    EXPECT_NEAR(rock->y, restingY, 40.0f) << room << ": set down on the far ground";
}

// The open jaws straddle the rock when its middle lies 45 to 60 px left of the balloon.
TEST(Crane, TheClawsGripARockAndCarryItAcrossTheRoom) {
    for (float reach : {-47.0f, -58.0f}) carryAcross("room_space_robot_07", "obj_big_rock", reach);
}

// A crystal is smaller and far lighter than a rock: only its friction on the jaws holds it, over
// the mouth of room 19's well and on to the far shelf.
TEST(Crane, TheClawsGripACrystalAndCarryItOverTheWell) {
    for (float reach : {-47.0f, -58.0f}) carryAcross("room_space_robot_19", "obj_crystal_plus", reach);
}

}  // namespace
}  // namespace regolith::testing
