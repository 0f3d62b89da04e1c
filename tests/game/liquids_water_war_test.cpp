// The water war: one shot at frame 150 with its impulse, the shell's flight and its sinking, and a
// view that follows the boat while the replay control, the arrows and the readouts keep their
// places on screen.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "core/number_text.h"
#include "engine/runtime/room.h"
#include "game/liquids_clicks.h"
#include "game/support/scene.h"
#include "liquids/water_war/water_war_controller.h"
#include "mechanisms/props/boat.h"

namespace regolith::testing {
namespace {

using liquids::WaterWarController;

constexpr const char* kRoom = "room_water_war";

// The lookup result is dereferenced directly, so the scene must be of a room that holds this
// controller.
WaterWarController& controllerOf(Scene& s) {
    return *s.room().first<WaterWarController>("obj_water_war_cntrl1");
}

TEST(WaterWar, TheImpulseRunsAlongTheBarrel) {
    // Each expected impulse is 450 long, with x = -450 sin(a1) and y = -450 cos(a1). At 25 degrees
    // that is (-190.2, -407.8): y grows downward, so a positive angle leans left of straight up.
    const struct {
        double a1;
        Vec2 impulse;
    } table[] = {{25, {-190.2f, -407.8f}}, {0, {0, -450}}, {-30, {225, -389.7f}}, {90, {-450, 0}}};
    for (const auto& row : table) {
        const Vec2 got = liquids::shotImpulse(row.a1);
        EXPECT_NEAR(got.x, row.impulse.x, 0.05f) << row.a1;
        EXPECT_NEAR(got.y, row.impulse.y, 0.05f) << row.a1;
    }
}

TEST(WaterWar, FiresOneShellExactlyAtFrameOneHundredAndFifty) {
    Scene s(kRoom);
    core::Globals& g = s.globals();
    // Stopping one frame short pins the shot to frame 150 exactly: no shell yet, and the three
    // globals still at zero.
    s.run(149);
    EXPECT_EQ(s.room().count("obj_shell"), 0);
    EXPECT_EQ(g.a1, 0);
    EXPECT_EQ(g.power_x, 0);
    EXPECT_EQ(g.power_y, 0);
    const runtime::Entity& cannon = *s.room().first("obj_cannon");
    // Read before the firing frame. The cannon may turn a little during that frame, hence the
    // half-degree tolerance below.
    const double tilt = -cannon.rotation();
    s.run(1);
    ASSERT_EQ(s.room().count("obj_shell"), 1);
    EXPECT_NEAR(g.a1, tilt, 0.5) << "minus the cannon's rotation at the shot";
    EXPECT_NEAR(g.a1, 25, 5) << "the boat rides level enough";
    // Worked out from the stored angle rather than from `tilt`, so the two powers can be compared
    // as floats without a loose tolerance.
    const Vec2 impulse = liquids::shotImpulse(g.a1);
    EXPECT_FLOAT_EQ(static_cast<float>(g.power_x), impulse.x);
    EXPECT_FLOAT_EQ(static_cast<float>(g.power_y), impulse.y);
    const runtime::Entity& shell = *s.room().first("obj_shell");
    EXPECT_LT(std::hypot(shell.x - cannon.x, shell.y - cannon.y), 6) << "made at the cannon, one step ago";
    s.run(600);
    EXPECT_EQ(s.room().count("obj_shell"), 1) << "once a visit";
    EXPECT_EQ(controllerOf(s).timer(WaterWarController::kShotTimer), -1);
}

TEST(WaterWar, TheReadoutsShowTheCannonAndTheShot) {
    Scene s(kRoom);
    s.run(2);
    // A reference to the canvas's own list, so it is checked before the next run draws again.
    const auto& before = s.canvas().drawnTexts();
    ASSERT_GE(before.size(), 4u);
    EXPECT_EQ(before[1].text, "0");
    EXPECT_EQ(before[2].text, "0");
    EXPECT_EQ(before[3].text, "0");
    s.run(150);
    const auto& after = s.canvas().drawnTexts();
    const core::Globals& g = s.globals();
    // The first readout follows the cannon's current rotation, while the other three show the
    // values stored at the shot.
    EXPECT_EQ(after[0].text, core::numberToText(s.room().first("obj_cannon")->rotation()));
    EXPECT_EQ(after[1].text, core::numberToText(g.a1));
    EXPECT_EQ(after[2].text, core::numberToText(g.power_x));
    EXPECT_EQ(after[3].text, core::numberToText(g.power_y));
}

// Up and to the left, over the water and into it, where it sinks through its band to rest.
TEST(WaterWar, TheShellFliesThenSinksInTheWaterBand) {
    Scene s(kRoom);
    s.run(150);
    const runtime::Entity& shell = *s.room().first("obj_shell");
    // Copies of the starting place, because `shell` is a live reference whose position changes
    // with every run.
    const float fromX = shell.x, fromY = shell.y;
    // Smaller y is higher on screen, so the peak of the flight is the minimum.
    float highest = fromY;
    bool caught = false;
    for (int frame = 0; frame < 600 && !caught; ++frame) {
        s.run(1);
        highest = std::min(highest, shell.y);
        caught = shell.frozen();
    }
    ASSERT_TRUE(caught) << "the shell reached the band";
    EXPECT_LT(highest, fromY - 150) << "it rose well above the cannon first";
    EXPECT_LT(shell.x, fromX - 200) << "and flew to the left";
    EXPECT_GT(shell.x, 16) << "inside the basin";
    EXPECT_GT(shell.y, 610);
    s.run(60);
    EXPECT_TRUE(shell.frozen());
    EXPECT_GE(shell.y, 740);
    EXPECT_LT(shell.y, 743);
}

TEST(WaterWar, TheViewFollowsTheBoatAndTheControlsKeepTheirPlaceOnScreen) {
    Scene s(kRoom);
    const WaterWarController& c = controllerOf(s);
    const runtime::Entity& boat = *s.room().first("obj_boat");
    const runtime::Entity& replay = *s.room().first("obj_replay");
    const runtime::Entity& next = *s.room().first("obj_arrow_next_room");
    EXPECT_FLOAT_EQ(c.xreplay, 740);
    EXPECT_FLOAT_EQ(c.yreplay, 40);
    for (int step = 0; step < 4; ++step) {
        s.run(300);
        const content::View& view = s.room().view();
        // The view keeps the boat 512 px from its left edge until a limit stops it: a boat at 700
        // gives 188, one at 300 gives 0.
        EXPECT_NEAR(view.x, std::clamp(boat.x - 512, 0.0f, 1024.0f), 0.01f);
        EXPECT_EQ(view.y, 0);
        // Entities are placed in room pixels, so subtracting the view gives the screen place. With
        // the view at 188 the replay control stands at 928.
        EXPECT_NEAR(replay.x - view.x, 740, 0.01f);
        EXPECT_NEAR(next.x - view.x, 960, 0.01f);
        EXPECT_FALSE(replay.visible) << "the controller draws it instead";
        const auto& texts = s.canvas().drawnTexts();
        EXPECT_NEAR(texts[0].x - view.x, 100, 0.01f) << "readouts stay at the top left of the screen";
    }
    // Without this the loop could pass with the view resting at 0, where room and screen places
    // coincide.
    EXPECT_GT(s.room().view().x, 250) << "the boat has taken the view along";
}

TEST(WaterWar, APressOnTheReplayAtItsScreenPlaceRestartsTheRoom) {
    Scene s(kRoom);
    s.run(600);
    const float viewX = s.room().view().x;
    // The view must have moved, or a press that ignored its offset would hit the control just the
    // same.
    ASSERT_GT(viewX, 50);
    // Script positions are room pixels: the control's place on screen plus the view.
    s.run(2, clickAt(601, viewX + 740, 40));
    // Without a restart the frame count would be about 602 here, and the shell fired at frame 150
    // would still be in the room.
    EXPECT_LT(s.room().frame(), 5) << "the room started again";
    EXPECT_EQ(s.room().count("obj_shell"), 0);
}

}  // namespace
}  // namespace regolith::testing
