// What the experiment is for: the water rises by the volume under its surface, so a bigger
// submerged body raises it more, and a floating body sinks until it displaces its own weight.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/runtime/room.h"
#include "game/liquids_clicks.h"
#include "game/support/scene.h"
#include "liquids/archimedes/water_surface_controller.h"

namespace regolith::testing {
namespace {

using liquids::WaterSurfaceController;

// A scene with `body` chosen at frame 10; none for an empty name.
struct Experiment {
    Scene s;
    explicit Experiment(std::string_view body, const char* room = "room_archimedes") : s(room) {
        if (!body.empty()) s.run(20, clickOnSprite(*s.room().first(body), 10));
    }
    const WaterSurfaceController& controller() {
        return *s.room().first<WaterSurfaceController>("obj_water_cntrl_surface");
    }
};

// The area once the water has closed over the body again, averaged over a while: single frames
// carry the ripples of the top particle, and the viscous water of this scene takes some 1500
// frames after the release to level out.
double settledAreaWith(std::string_view body, const char* room = "room_archimedes") {
    Experiment e(body, room);
    e.s.run(1980);
    double sum = 0;
    constexpr int kFrames = 500;
    for (int i = 0; i < kFrames; ++i) {
        e.s.run(1);
        sum += e.controller().S;
    }
    return sum / kFrames;
}

TEST(ArchimedesPrinciple, AChosenBodyRaisesTheFixedArea) {
    auto fixedWith = [](std::string_view body) {
        Experiment e(body);
        e.s.run(980);
        const WaterSurfaceController& c = e.controller();
        EXPECT_TRUE(e.s.runUntil([&] { return c.one_time == 1; }, 1700)) << body << ": never fixed";
        return c.SFix;
    };
    EXPECT_GT(fixedWith("obj_metal_box"), fixedWith("") + 2.0);
}

// The sunk half box and the full-size light box, which weighs as much as half its volume of water,
// both put half a box under the surface.
TEST(ArchimedesPrinciple, BoxesRaiseTheWaterByTheVolumeUnderTheSurface) {
    const double full = settledAreaWith("obj_metal_box");
    const double half = settledAreaWith("obj_half_metal_box");
    const double floating = settledAreaWith("obj_half_metal_box1");
    EXPECT_GT(full, half + 1.0);
    EXPECT_NEAR(floating, half, 0.25 * (full - half)) << "full " << full << " half " << half;
}

TEST(ArchimedesPrinciple, BallsRaiseTheWaterByTheVolumeUnderTheSurface) {
    const double full = settledAreaWith("obj_ball", "room_Archimed_on_count");
    const double half = settledAreaWith("obj_ball_half1");
    const double floating = settledAreaWith("obj_ball_half");
    EXPECT_GT(full, half + 1.0);
    EXPECT_NEAR(floating, half, 0.25 * (full - half)) << "full " << full << " half " << half;
}

}  // namespace
}  // namespace regolith::testing
