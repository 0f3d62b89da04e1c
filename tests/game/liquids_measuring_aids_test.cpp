// Marker lines and the count button of the counting room.
#include <gtest/gtest.h>

#include "engine/runtime/room.h"
#include "game/liquids_clicks.h"
#include "game/support/scene.h"
#include "liquids/archimedes/measuring_aids.h"
#include "liquids/archimedes/water_surface_controller.h"

namespace regolith::testing {
namespace {

using liquids::MarkerLines;
using liquids::WaterSurfaceController;

constexpr const char* kRoom = "room_Archimed_on_count";

struct Counting {
    Scene s{kRoom};
    MarkerLines& lines() { return *s.room().first<MarkerLines>("obj_draw_line"); }
    WaterSurfaceController& controller() {
        return *s.room().first<WaterSurfaceController>("obj_water_cntrl_surface");
    }
    const runtime::Entity& button() { return *s.room().first("obj_count"); }
    // Builds one line of input script from the button's current position. The closing newline lets
    // it be appended after other script lines, as the tests below do.
    std::string pressCount(long frame) {
        return std::to_string(frame) + " click " + std::to_string(button().x) + " " +
               std::to_string(button().y) + "\n";
    }
};

TEST(MeasuringAids, MarkersStartAtTheTopAndFollowRightAndMiddlePresses) {
    Counting c;
    c.s.run(3);
    EXPECT_EQ(c.lines().coord_y, 0);
    EXPECT_EQ(c.lines().coord_y1, 0);
    // Script frames are room frames, not frames of this call: the room stands at 3 and runs to 13,
    // so the presses on 5 and 8 both fall inside.
    c.s.run(10, "5 right 100 640\n8 middle 100 560\n");
    EXPECT_EQ(c.lines().coord_y, 640);
    EXPECT_EQ(c.lines().coord_y1, 560);
}

TEST(MeasuringAids, CountIsZeroWithTheRedMarkerAboveTheBlue) {
    Counting c;
    // Since y grows downwards, the right press at 500 lies above the middle press at 760. A
    // particle would need 760 < y < 500 to be counted, so the range is empty.
    c.s.run(20, "5 right 100 500\n6 middle 100 760\n" + c.pressCount(10));
    EXPECT_EQ(c.controller().cnt_density, 0);
    EXPECT_TRUE(c.s.drew("0"));
}

TEST(MeasuringAids, CountsTheGridParticlesStrictlyBetweenTheMarkers) {
    Counting c;
    c.s.run(99, "5 right 100 700\n6 middle 100 620\n");
    int between = 0;
    // The expected count uses the positions left by frame 99. The click comes in the very next
    // frame, before the water can drift far from them.
    for (int id : c.controller().pid.ids()) {
        const float y = c.s.room().particles().particle(id).y;
        if (620 < y && y < 700) ++between;
    }
    // A count of 0 or of 600 could match a controller that ignores the markers, so both are ruled
    // out first.
    ASSERT_GT(between, 0);
    ASSERT_LT(between, 600);
    c.s.run(1, c.pressCount(100));
    EXPECT_EQ(c.controller().cnt_density, between);
    EXPECT_TRUE(c.s.drew(std::to_string(between)));
}

TEST(MeasuringAids, CountButtonShowsItsPressedFrameWhileHeld) {
    Counting c;
    const std::string at = std::to_string(c.button().x) + " " + std::to_string(c.button().y);
    c.s.run(6, "5 press " + at + "\n");
    EXPECT_EQ(c.s.room().first("obj_count")->frame(), 1);
    c.s.run(2, "7 release " + at + "\n");
    EXPECT_EQ(c.s.room().first("obj_count")->frame(), 0);
}

TEST(MeasuringAids, BallIsChosenInTheCountingRoom) {
    Counting c;
    const runtime::Entity& ball = *c.s.room().first("obj_ball");
    c.s.run(20, clickOnSprite(ball, 10));
    EXPECT_EQ(c.s.globals().select_obj, (std::array<int, 6>{0, 0, 1, 0, 0, 0}));
    EXPECT_FLOAT_EQ(ball.x, 512);
    EXPECT_FLOAT_EQ(ball.y, 500);
    EXPECT_TRUE(ball.frozen());
}

}  // namespace
}  // namespace regolith::testing
