// The Archimedes experiment: choosing a body, its release, the countdown, the sampling of the
// displaced area and the moment it is fixed.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "engine/runtime/room.h"
#include "game/liquids_clicks.h"
#include "game/support/scene.h"
#include "liquids/archimedes/archimedes_bodies.h"
#include "liquids/archimedes/water_surface_controller.h"
#include "liquids/lab_colours.h"

namespace regolith::testing {
namespace {

using liquids::WaterSurfaceController;

constexpr const char* kRoom = "room_archimedes";

// The room has to hold this controller, since the pointer from first is dereferenced at once.
WaterSurfaceController& controllerOf(Scene& s) {
    return *s.room().first<WaterSurfaceController>("obj_water_cntrl_surface");
}

// The body's type has to be present in the room for the same reason; the loop over
// kArchimedesBodies asserts that before it calls this.
runtime::Entity& bodyOf(Scene& s, std::string_view type) {
    return *s.room().first(type);
}

// The click is aimed at where the body is at the time of this call, so build the script before the
// body moves. Each result ends in a newline, so several can be joined with +.
std::string clickOn(Scene& s, std::string_view type, long frame) {
    return clickOnSprite(bodyOf(s, type), frame);
}

TEST(Archimedes, EveryBodyHangsFrozenUntilChosen) {
    Scene s(kRoom);
    s.run(5);
    for (const runtime::TypeRef* body : liquids::kArchimedesBodies) {
        const std::string_view type = body->name();
        ASSERT_NE(s.room().first(type), nullptr) << type;
        EXPECT_TRUE(bodyOf(s, type).frozen()) << type;
    }
    // The empty braces give six zeros: no body is marked as chosen.
    EXPECT_EQ(s.globals().select_obj, (std::array<int, 6>{}));
}

TEST(Archimedes, OneBodyIsChosenAndHangsAtTheDropPointUntilTheRelease) {
    Scene s(kRoom);
    // Both clicks are worked out before any frame runs. The one at frame 10 makes the choice, so
    // the one at frame 20 finds it already made.
    const std::string script = clickOn(s, "obj_metal_box", 10) + clickOn(s, "obj_half_metal_box", 20);
    const float halfBoxX = bodyOf(s, "obj_half_metal_box").x;
    s.run(400, script);
    const runtime::Entity& chosen = bodyOf(s, "obj_metal_box");
    EXPECT_EQ(s.globals().select_obj, (std::array<int, 6>{1, 0, 0, 0, 0, 0}));
    EXPECT_FLOAT_EQ(chosen.x, 512);
    EXPECT_FLOAT_EQ(chosen.y, 500);
    EXPECT_TRUE(chosen.frozen());
    EXPECT_FLOAT_EQ(bodyOf(s, "obj_half_metal_box").x, halfBoxX) << "a second choice is ignored";

    s.run(99);  // frame 499
    EXPECT_TRUE(chosen.frozen());
    s.run(1);
    EXPECT_FALSE(chosen.frozen()) << "released at frame 500";
    // The release sets every slot, also those of bodies nobody chose, so a 1 here no longer tells
    // which body was picked; only its frozen state does.
    EXPECT_EQ(s.globals().select_obj, (std::array<int, 6>{1, 1, 1, 1, 1, 1}));
    EXPECT_TRUE(bodyOf(s, "obj_half_metal_box").frozen());
}

TEST(Archimedes, ChoosingAfterTheReleaseDoesNothing) {
    Scene s(kRoom);
    const float x = bodyOf(s, "obj_half_metal_box1").x;
    // The click comes ten frames after the release at frame 500, and ten more frames run so that
    // any effect would show.
    s.run(520, clickOn(s, "obj_half_metal_box1", 510));
    EXPECT_FLOAT_EQ(bodyOf(s, "obj_half_metal_box1").x, x);
    EXPECT_TRUE(bodyOf(s, "obj_half_metal_box1").frozen());
}

TEST(Archimedes, OnlyTheFirstChosenTypeIsReleased) {
    Scene s(kRoom);
    s.run(100, clickOn(s, "obj_ball_half", 10));
    // Written directly because a second click would be ignored. The runs add up to 100 + 400 =
    // 500, the release frame, and the later body must stay frozen in spite of its slot.
    s.globals().select_obj[5] = 1;  // as if a later body had been chosen as well
    s.run(400);
    EXPECT_FALSE(bodyOf(s, "obj_ball_half").frozen());
    EXPECT_TRUE(bodyOf(s, "obj_half_metal_box1").frozen());
}

TEST(Archimedes, ThePlainBallDropsWherePressedOutsideTheCountingRoom) {
    Scene s(kRoom);
    const float x = bodyOf(s, "obj_ball").x;
    // This ball skips the drop point and the countdown: it keeps its x, falls at once and marks no
    // slot. Its y is left unchecked, as it is already falling.
    s.run(20, clickOn(s, "obj_ball", 10));
    EXPECT_FALSE(bodyOf(s, "obj_ball").frozen());
    EXPECT_FLOAT_EQ(bodyOf(s, "obj_ball").x, x);
    EXPECT_EQ(s.globals().select_obj, (std::array<int, 6>{}));
}

TEST(Archimedes, ChoosingABodyResetsAFixedResult) {
    Scene s(kRoom);
    s.run(5);
    WaterSurfaceController& c = controllerOf(s);
    // A fixed result is planted by hand, because a real one comes no earlier than frame 1000, when
    // bodies can no longer be chosen. Script frames count from the start of the scene, so the
    // click at 6 follows the 5 frames already run.
    c.SFix = 3;
    c.one_time = 1;
    c.color_var = liquids::kRed;
    s.run(10, clickOn(s, "obj_half_metal_box", 6));
    EXPECT_EQ(c.SFix, 0);
    EXPECT_EQ(c.one_time, 0);
    EXPECT_EQ(c.color_var, liquids::kDarkGreen);
}

TEST(Archimedes, TheBoxHoldsTheSixHundredParticleGrid) {
    Scene s(kRoom);
    const WaterSurfaceController& c = controllerOf(s);
    EXPECT_EQ(c.base_part_count, 600);
    // The count covers the whole room, so the grid is the only fluid in it.
    EXPECT_EQ(s.room().particles().count(), 600);
    s.run(1);
    EXPECT_TRUE(s.drew("600"));
}

TEST(Archimedes, CountdownEmptiesOverTheFirstFiveHundredFrames) {
    Scene s(kRoom);
    const WaterSurfaceController& c = controllerOf(s);
    // The values follow 100 * (500 - frame) / 500, so frame 1 gives 99.8 and frame 499 gives 0.2;
    // from frame 500 on it stays at 0 instead of going negative.
    const std::pair<long, float> table[] = {{1, 99.8f}, {250, 50.0f}, {499, 0.2f}, {500, 0.0f}, {600, 0.0f}};
    long frame = 0;
    for (const auto& [at, percent] : table) {
        // The table holds absolute frames while run takes a number of frames, so rows must be in
        // rising order: from 1 to 250 runs 249.
        s.run(at - frame);
        frame = at;
        EXPECT_NEAR(c.countdownPercent(), percent, 1e-3) << "frame " << at;
    }
}

TEST(Archimedes, SamplesAlternateEveryFiftyDrawFrames) {
    Scene s(kRoom);
    const WaterSurfaceController& c = controllerOf(s);
    s.run(49);
    // Kept now because the next frame measures S anew. S0 is taken at frames 50, 150 and so on, S1
    // at 100, 200 and so on.
    const double at49 = c.S;
    EXPECT_EQ(c.S0, 0);
    s.run(1);
    EXPECT_EQ(c.S0, at49) << "S0 takes the area of the frame before";
    EXPECT_EQ(c.S1, 0);
    s.run(49);
    const double at99 = c.S;
    s.run(1);
    EXPECT_EQ(c.S1, at99);
    EXPECT_EQ(c.S0, at49);
}

TEST(Archimedes, AreaIsTheRiseAboveTheKeyLevelTimesTheWaterWidth) {
    Scene s(kRoom);
    s.run(30);
    const WaterSurfaceController& c = controllerOf(s);
    // y grows downwards, so a smaller py_min means higher water. With py_min at 543.4 the rise is
    // 40 pixels, or 1.1 after scaling, and the width is 492 * 0.0275 = 13.53, which gives 14.883.
    EXPECT_NEAR(c.S, (583.4 - c.py_min) * 0.0275 * 492 * 0.0275, 1e-9);
    float top = 1e9f;
    for (int id : c.pid.ids()) top = std::min(top, s.room().particles().particle(id).y);
    EXPECT_FLOAT_EQ(static_cast<float>(c.py_min), top);
}

// A particle that has left the fluid would read as (0, 0) and pull the top of the water up to
// the top of the room.
TEST(Archimedes, AParticleGoneFromTheFluidTakesNoPartInTheMeasurement) {
    Scene s(kRoom);
    s.run(30);
    const WaterSurfaceController& c = controllerOf(s);
    fluid::ParticleSystem& particles = s.room().particles();
    particles.destroyParticle(c.pid.at(0, 0));
    float top = 1e9f;
    // The list still holds the destroyed particle's id, so each id is checked before it is read.
    for (int id : c.pid.ids())
        if (particles.exists(id)) top = std::min(top, particles.particle(id).y);
    // The controller measures again only in a new frame, and the water moves in it too, hence the
    // margin of 20 pixels below the old top.
    s.run(1);
    EXPECT_GT(c.py_min, 400);
    EXPECT_LE(c.py_min, top + 20);
}

TEST(Archimedes, ResultIsFixedFromFrameOneThousandInRed) {
    Scene s(kRoom);
    const WaterSurfaceController& c = controllerOf(s);
    s.run(999);
    EXPECT_EQ(c.stable_period, 0);
    EXPECT_EQ(c.color_var, liquids::kDarkGreen);
    EXPECT_TRUE(s.drew("0 smxsm"));
    ASSERT_TRUE(s.runUntil([&] { return c.one_time == 1; }, 400)) << "the water never settled";
    EXPECT_EQ(c.stable_period, 1);
    EXPECT_EQ(c.color_var, liquids::kRed);
    // runUntil stops on the very frame of fixing, so S still has the value that was copied; one
    // more frame could change it.
    EXPECT_EQ(c.SFix, c.S) << "the value of the frame of fixing";
    EXPECT_LT(std::abs(c.S1 - c.S0), 0.05);
    const double fixed = c.SFix;
    // Sixty frames take in at least one sampling frame, so the result has to hold while the
    // samples change.
    s.run(60);
    EXPECT_EQ(c.SFix, fixed) << "fixed once";
}

TEST(Archimedes, MeasuringPeriodShowsYellowUntilTheSamplesAgree) {
    Scene s(kRoom);
    WaterSurfaceController& c = controllerOf(s);
    s.run(999);
    // Frame 1000 renews only S1, so the planted S0 keeps the two apart for the next 50 frames.
    c.S0 = 1000;  // samples that cannot agree until S0 is taken again at frame 1050
    s.run(1);
    EXPECT_EQ(c.stable_period, 1);
    EXPECT_EQ(c.color_var, liquids::kYellow);
    EXPECT_EQ(c.one_time, 0);
    s.run(49);
    EXPECT_EQ(c.one_time, 0);
    // This is frame 1049. S1 is not due again until 1100, so the value set here is still there
    // when S0 is taken, and the difference is 0.
    c.S1 = c.S;  // the area that S0 takes next frame
    s.run(1);
    EXPECT_EQ(c.S0, c.S1) << "S0 taken again at frame 1050";
    EXPECT_EQ(c.one_time, 1);
    EXPECT_EQ(c.color_var, liquids::kRed);
}

}  // namespace
}  // namespace regolith::testing
