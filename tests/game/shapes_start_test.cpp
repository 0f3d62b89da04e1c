// Starting a drawn shape, its materials and its removal.
#include <gtest/gtest.h>

#include <cmath>

#include "core/globals.h"
#include "game/level_test_helpers.h"
#include "game/support/plain_levels.h"
#include "shapes/start/start_controls.h"

namespace regolith::testing {
namespace {

constexpr long kSecond = 60;
// Room positions of the two controls in the level room: a click at (448, 712) starts the drawn
// shape, and one at (528, 712) destroys it.
constexpr float kStartX = 448, kControlY = 712, kDestroyX = 528;

// A shallow ramp drawn well ahead of the rover in a flat level room.
void drawRamp(Scene& s, int points) {
    // Point i lies at (420 + 40i, 560 - 8i), so six points end at (620, 520), 200 pixels right of
    // the first and 40 above it.
    for (int i = 0; i < points; ++i) clickAt(s, 420.0f + 40.0f * i, 560.0f - 8.0f * i);
}

TEST(ShapeStart, StartedShapeOfNPointsHasNWeldsAndNMinusOneStripsAndFallsToRest) {
    Scene s("room_space_robot_02", plainLevels());
    s.run(2);
    drawRamp(s, 6);
    ASSERT_EQ(s.globals().max_cnt, 6);
    const int jointsBefore = countJoints(s.room().world());
    // Taken before the start, so that subtracting it later leaves the mass of the strips alone.
    const float anchorMass = s.room().world().mass(s.room().first("obj_point")->body());
    clickAt(s, kStartX, kControlY);
    EXPECT_EQ(s.globals().fixture_done, 1);
    EXPECT_EQ(s.room().first<shapes::StartControl>("obj_phy_fixture_create")->one_time_only, 1);
    // Each point gets one weld, the first included, so six points give six welds but just five
    // strips between them.
    EXPECT_EQ(countJoints(s.room().world()) - jointsBefore, 6);
    runtime::Entity* anchor = s.room().first("obj_point");
    EXPECT_FALSE(anchor->frozen());
    // inst_id is filled from index 1, so the valid entries run from 1 to max_cnt.
    for (int k = 1; k <= 6; ++k) EXPECT_FALSE(s.room().find(s.globals().inst_id[k])->frozen()) << k;
    // Five heavy strips of about 40 x 4 pixels: 4 kg per square metre.
    const float stripMass = s.room().world().mass(anchor->body()) - anchorMass;
    // A segment is hypot(40, 8) = 40.8 pixels long. At ten pixels to the metre that is 4.08 m by
    // 0.4 m, and at 4 kg per square metre about 6.5 kg a strip, or 32.6 kg for five.
    EXPECT_NEAR(stripMass, 5 * 4.0f * 4.08f * 0.4f, 2.0f);
    EXPECT_NE(s.globals().fixture_bind.value(), -1);
    const auto* control = s.room().first<shapes::StartControl>("obj_phy_fixture_create");
    EXPECT_NEAR(std::hypot(control->deltaX, control->deltaY), 4.0, 1e-6);

    const float startY = anchor->y;
    s.run(3 * kSecond);
    // Since y grows downwards, a falling anchor gains y.
    EXPECT_GT(anchor->y, startY + 5.0f) << "it fell onto the ground";
    const float restY = anchor->y;
    s.run(kSecond);
    EXPECT_NEAR(anchor->y, restY, 1.0f) << "and rests there";
    // The pins ride with the anchor: each stays where it was welded, relative to the anchor.
    const runtime::Entity* pin6 = s.room().find(s.globals().inst_id[6]);
    // Distances are compared rather than offsets, because the shape may turn as it settles. Welded
    // pins keep hypot(200, 40), about 204 pixels, whatever the angle.
    EXPECT_NEAR(std::hypot(pin6->x - anchor->x, pin6->y - anchor->y), std::hypot(200.0f, 40.0f), 1.5f);
}

TEST(ShapeStart, RoverDrivesOntoTheStartedShapeAndOverIt) {
    Scene s("room_space_robot_02", plainLevels());
    s.run(2);
    // A low wedge: up from the ground to 30 pixels high and back down.
    for (auto [x, y] :
         std::vector<std::pair<float, float>>{{380, 578}, {460, 560}, {540, 550}, {620, 560}, {700, 578}})
        clickAt(s, x, y);
    clickAt(s, kStartX, kControlY);
    s.run(kSecond);
    pressOn(s, "obj_Right");
    // Smaller y is higher, so the minimum is kept. The huge first value makes the height check
    // fail if the rover is never seen between x = 450 and 620.
    float highest = 1e9f;
    const bool past = s.runUntil(
        [&] {
            // A rover that is gone also ends the wait, before its position is read.
            if (roverOf(s) == nullptr) return true;
            if (roverOf(s)->x > 450 && roverOf(s)->x < 620) highest = std::min(highest, roverOf(s)->y);
            return roverOf(s)->x > 800;
        },
        8 * kSecond);
    EXPECT_TRUE(past);
    EXPECT_LT(highest, 525.0f - 10.0f) << "the rover climbed onto the shape";
}

TEST(ShapeStart, LightAndHeavyStartsDifferEightfoldInDensity) {
    auto stripMass = [](const char* control) {
        // Each call builds its own scene, so the two shapes cannot add to each other's mass.
        Scene s("room_space_robot_02", plainLevels());
        s.room().create(control, 600, 680);
        s.run(2);
        drawRamp(s, 3);
        const float before = s.room().world().mass(s.room().first("obj_point")->body());
        pressOn(s, control);
        return s.room().world().mass(s.room().first("obj_point")->body()) - before;
    };
    // Both ramps have the same strips, so their areas cancel and the ratio is that of the
    // densities: 4 kg per square metre against 0.5.
    EXPECT_NEAR(stripMass("obj_phy_fixture_create") / stripMass("obj_start"), 8.0f, 0.01f);
}

TEST(ShapeStart, OnePointShapeStartsWithOneWeldAndNoStrip) {
    Scene s("room_space_robot_02", plainLevels());
    s.run(2);
    clickAt(s, 600, 300);
    // Cleared first, so that a value of -1 after the start shows that no strip was bound. One
    // point has no neighbour to form a segment with, yet its pin is still welded.
    s.globals().fixture_bind.clear();
    const int jointsBefore = countJoints(s.room().world());
    clickAt(s, kStartX, kControlY);
    EXPECT_EQ(s.globals().fixture_done, 1);
    EXPECT_EQ(countJoints(s.room().world()) - jointsBefore, 1);
    EXPECT_EQ(s.globals().fixture_bind.value(), -1);
    EXPECT_FALSE(s.room().first("obj_point")->frozen());
}

TEST(ShapeStart, ControlRefusesWithoutPointsAndStartsOnlyOnce) {
    Scene s("room_space_robot_02", plainLevels());
    s.run(2);
    // Pressing with no points must leave both one_time_only and fixture_done at 0, or the ramp
    // drawn next could not be started by the same control.
    clickAt(s, kStartX, kControlY);
    auto* control = s.room().first<shapes::StartControl>("obj_phy_fixture_create");
    EXPECT_EQ(control->one_time_only, 0) << "nothing to start: the control stays ready";
    EXPECT_EQ(s.globals().fixture_done, 0);
    drawRamp(s, 3);
    clickAt(s, kStartX, kControlY);
    const int jointsAfterStart = countJoints(s.room().world());
    clickAt(s, kStartX, kControlY);
    EXPECT_EQ(countJoints(s.room().world()), jointsAfterStart) << "a spent control does nothing";
    // After the start fixture_done is 1, so a click in open space leaves the count at 3.
    clickAt(s, 300, 300);
    EXPECT_EQ(s.globals().max_cnt, 3) << "no more points after the start";
}

TEST(ShapeStart, SecondStartControlWeldsAndStripsTheShapeAgain) {
    Scene s("room_space_robot_02", plainLevels());
    s.room().create("obj_start", 620, 690);
    s.run(2);
    drawRamp(s, 3);
    clickAt(s, kStartX, kControlY);
    const int joints = countJoints(s.room().world());
    // Being spent belongs to the control and not to the shape: the first control is used up, but
    // obj_start still acts on the same three points and adds three more welds.
    pressOn(s, "obj_start");
    EXPECT_EQ(countJoints(s.room().world()) - joints, 3);
}

TEST(ShapeStart, DestroyRemovesShapePinsAndLinesAndNothingMoreCanBeDrawn) {
    // This test reads colours back from the canvas, so the room is made with pixels.
    Scene s("room_space_robot_02", plainLevels(withPixels()));
    s.run(2);
    clickAt(s, kDestroyX, kControlY);
    EXPECT_EQ(s.globals().disable_draw, 0) << "nothing started yet: the press does nothing";
    drawRamp(s, 4);
    clickAt(s, kStartX, kControlY);
    s.run(2);
    // Halfway between the first two pins, wherever the shape has fallen to.
    const runtime::Entity* pin1 = s.room().find(s.globals().inst_id[1]);
    const runtime::Entity* pin2 = s.room().find(s.globals().inst_id[2]);
    const render::Pixels started = s.canvas().readFrame();
    const render::Rgba line =
        started.at(static_cast<int>((pin1->x + pin2->x) / 2), static_cast<int>((pin1->y + pin2->y) / 2));
    EXPECT_EQ(line.r, 255);
    EXPECT_LT(line.g, 40) << "red lines between the pins";
    clickAt(s, kDestroyX, kControlY);
    EXPECT_EQ(s.room().count("obj_point"), 0);
    EXPECT_EQ(s.room().count("obj_phy_point"), 0);
    EXPECT_EQ(s.globals().disable_draw, 1);
    EXPECT_EQ(s.globals().fixture_done, 1);
    clickAt(s, 300, 300);
    // Destroying removes the entities but does not reset max_cnt, so it stays at 4. Here
    // disable_draw and fixture_done are both set, and the new click adds nothing.
    EXPECT_EQ(s.globals().max_cnt, 4);
    const render::Pixels after = s.canvas().readFrame();
    const render::Rgba border = after.at(10, 600);
    // Red and green at full with little blue is yellow, the border colour that must no longer be
    // at this pixel.
    EXPECT_FALSE(border.r == 255 && border.g == 255 && border.b < 40) << "band borders gone too";
}

TEST(ShapeStart, DestroyLeavesAShapeStartedByTheLightControlAlone) {
    Scene s("room_space_robot_02", plainLevels());
    s.room().create("obj_start", 620, 690);
    s.run(2);
    drawRamp(s, 3);
    pressOn(s, "obj_start");
    releasePointer(s);
    // The same click removes a shape started by the heavy control. After a light start it changes
    // nothing, so the anchor stays and drawing is not disabled.
    clickAt(s, kDestroyX, kControlY);
    EXPECT_EQ(s.room().count("obj_point"), 1);
    EXPECT_EQ(s.globals().disable_draw, 0);
}

}  // namespace
}  // namespace regolith::testing
