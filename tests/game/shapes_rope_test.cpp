// The rope room: its drawing bench, readouts and hanging ropes.
#include <gtest/gtest.h>

#include <cmath>

#include "core/globals.h"
#include "game/level_test_helpers.h"
#include "game/support/plain_levels.h"
#include "shapes/rope/rope.h"

namespace regolith::testing {
namespace {

// Scene::run counts frames, so 2 * kSecond is 120 frames, or two seconds at the 60 frames a second
// that the readout test expects.
constexpr long kSecond = 60;

TEST(RopeRoom, EveryPinHangsThirtyOneLinksOnePixelApart) {
    Scene s("room_roap_first");
    const std::vector<shapes::Pin1*> pins = s.room().every<shapes::Pin1>("obj_pin1");
    ASSERT_FALSE(pins.empty());
    EXPECT_EQ(s.room().count("obj_rope"), shapes::kRopeLinks * static_cast<int>(pins.size()));
    for (const shapes::Pin1* pin : pins) {
        // Walk up from the last link to the pin.
        const auto* link = dynamic_cast<const shapes::RopeLink*>(s.room().find(pin->next_rope));
        ASSERT_NE(link, nullptr);
        // Thirty-one links one pixel apart have thirty gaps, so the last sits 30 pixels down when
        // the first is level with the pin. This must be read before any frame runs, because the
        // physics then stretches the rope.
        EXPECT_EQ(link->y, pin->y + 30.0f);
        int links = 0;
        while (link != nullptr) {
            ++links;
            EXPECT_EQ(link->x, pin->x);
            if (link->parent == pin->id()) break;
            // A parent that is not a RopeLink makes the cast give nullptr and ends the walk, so a
            // chain broken partway comes out short in the count below.
            link = dynamic_cast<const shapes::RopeLink*>(s.room().find(link->parent));
        }
        EXPECT_EQ(links, shapes::kRopeLinks);
    }
    s.run(2 * kSecond);
    for (const shapes::Pin1* pin : pins) {
        const runtime::Entity* last = s.room().find(pin->next_rope);
        EXPECT_NEAR(last->x, pin->x, 1.0f) << "hangs straight down";
        EXPECT_GT(last->y, pin->y + 25.0f);
        EXPECT_LT(last->y, pin->y + 60.0f) << "a spring rope, not a broken one";
    }
}

TEST(RopeRoom, PinsElsewhereHangNothing) {
    Scene s("room_space_robot_02", plainLevels());
    s.room().create("obj_pin1", 500, 200);
    EXPECT_EQ(s.room().count("obj_rope"), 0);
}

TEST(RopeRoom, PointsOnlyBelowOneHundredEighty) {
    Scene s("room_roap_first");
    s.run(1);
    // The limit is strict: a click at y = 180 adds no point, while one at y = 181 does, even close
    // to the left edge.
    clickAt(s, 500, 180);
    EXPECT_EQ(s.globals().max_cnt, 0);
    clickAt(s, 20, 181);
    EXPECT_EQ(s.globals().max_cnt, 1);
    EXPECT_EQ(s.room().count("obj_point"), 1);
}

TEST(RopeRoom, ReadoutsShowPointerFrameRateAndLastStripAngle) {
    Scene s("room_roap_first");
    s.run(2, inFrames(s, 1, "move 300 400"));
    EXPECT_TRUE(s.drew("x = 300")) << s.drawnText();
    EXPECT_TRUE(s.drew("y = 400"));
    EXPECT_TRUE(s.drew("FPS = 60"));
    EXPECT_TRUE(s.drew("angle = 0"));
    clickAt(s, 300, 400);
    // From (300, 400) to (350, 350) x grows by 50 and y shrinks by 50. Since y points down the
    // line rises, and atan(50 / 50) is 45 degrees.
    clickAt(s, 350, 350);  // rises at 45 degrees
    pressOn(s, "obj_create_roap");
    s.run(1);
    EXPECT_TRUE(s.drew("angle = 45")) << s.drawnText();
    EXPECT_EQ(s.globals().fixture_done, 1);
}

TEST(RopeRoom, StartBeforeAnyPointEndsTheDrawing) {
    Scene s("room_roap_first");
    s.run(1);
    // With no points drawn the press still sets fixture_done, and that alone keeps the later click
    // from adding a point. The level room's own start control differs: it refuses an empty drawing
    // and stays ready.
    pressOn(s, "obj_create_roap");
    releasePointer(s);
    EXPECT_EQ(s.globals().fixture_done, 1);
    clickAt(s, 400, 400);
    EXPECT_EQ(s.globals().max_cnt, 0);
}

TEST(RopeRoom, DrawingThroughABodyStillStartsAndEveryPressWeldsAgain) {
    Scene s("room_roap_first");
    s.run(1);
    clickAt(s, 200, 250);  // across the first rope
    clickAt(s, 320, 250);
    clickAt(s, 400, 300);
    // Joints are compared with a count taken before the press, so those already in the room do not
    // matter. Three points add three welds at the first press and three more at the second, which
    // makes 6.
    const int before = countJoints(s.room().world());
    pressOn(s, "obj_create_roap");
    releasePointer(s);
    EXPECT_EQ(countJoints(s.room().world()) - before, 3);
    EXPECT_FALSE(s.room().first("obj_point")->frozen());
    pressOn(s, "obj_create_roap");
    EXPECT_EQ(countJoints(s.room().world()) - before, 6);
}

}  // namespace
}  // namespace regolith::testing
