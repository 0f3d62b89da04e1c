// What the experiment is for: the water rises by the volume under its surface, so a bigger
// submerged body raises it more, and a floating body sinks until it displaces its own weight.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>
#include <utility>
#include <vector>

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

// The share of a box's area below the water line y = surface (y grows downwards), tilted as it is.
double shareOfBoxBelow(const runtime::Entity& box, double width, double height, double surface) {
    const double a = box.rotation() * std::numbers::pi / 180.0, c = std::cos(a), s = std::sin(a);
    std::vector<std::pair<double, double>> corners;
    for (auto [u, v] : {std::pair{-0.5, -0.5}, {0.5, -0.5}, {0.5, 0.5}, {-0.5, 0.5}}) {
        corners.emplace_back(box.x + c * u * width - s * v * height, box.y + s * u * width + c * v * height);
    }
    // The part of the outline on the water's side of the line, and its area by the shoelace rule.
    std::vector<std::pair<double, double>> wet;
    for (std::size_t i = 0; i < corners.size(); ++i) {
        const auto [x0, y0] = corners[i];
        const auto [x1, y1] = corners[(i + 1) % corners.size()];
        if (y0 >= surface) wet.emplace_back(x0, y0);
        if ((y0 >= surface) != (y1 >= surface))
            wet.emplace_back(x0 + (surface - y0) / (y1 - y0) * (x1 - x0), surface);
    }
    double twice = 0;
    for (std::size_t i = 0; i < wet.size(); ++i) {
        const auto [x0, y0] = wet[i];
        const auto [x1, y1] = wet[(i + 1) % wet.size()];
        twice += x0 * y1 - x1 * y0;
    }
    return std::abs(twice) / 2 / (width * height);
}

double shareOfBallBelow(const runtime::Entity& ball, double radius, double surface) {
    const double h = std::clamp(ball.y + radius - surface, 0.0, 2 * radius);  // depth of its lowest point
    const double segment =
        radius * radius * std::acos((radius - h) / radius) - (radius - h) * std::sqrt(2 * radius * h - h * h);
    return segment / (std::numbers::pi * radius * radius);
}

// A floating body of half the water's density sinks until half of it is under the surface. The
// surface is the top of the water that the readout measures (its highest particle, which stands
// beside the body, since the body covers the middle of the tank) moved up half a spacing: a top
// particle stands for the liquid of one spacing around its centre, so the water ends half a
// spacing above it, and taken at the centres a floater would read half a spacing too shallow.
// Single frames carry the top particle's ripples and the body's bobbing, so the share is averaged
// over 500 frames, from two starts once the water has levelled. The light ball never comes to rest
// (it keeps rolling slowly), but a disc's share under a line does not depend on its turn, so only
// its centre's height enters.
TEST(ArchimedesPrinciple, FloatersSinkToTheirDensityRatio) {
    constexpr double kDensityRatio = 0.05 / 0.1;
    constexpr double kHalfSpacing = 6;  // the room's field has radius 8, spacing 12
    const std::pair<const char*, long> cases[] = {{"obj_half_metal_box1", 2000},
                                                  {"obj_half_metal_box1", 2500},
                                                  {"obj_ball_half", 2000},
                                                  {"obj_ball_half", 2500}};
    for (const auto& [name, from] : cases) {
        Experiment e(name);
        e.s.run(from - 20);
        const runtime::Entity& body = *e.s.room().first(name);
        const bool box = std::string_view(name) == "obj_half_metal_box1";
        double sum = 0;
        constexpr int kFrames = 500;
        for (int i = 0; i < kFrames; ++i) {
            e.s.run(1);
            const double surface = e.controller().py_min - kHalfSpacing;
            sum += box ? shareOfBoxBelow(body, 200, 100, surface) : shareOfBallBelow(body, 64, surface);
        }
        EXPECT_NEAR(sum / kFrames, kDensityRatio, 0.03) << name << " from frame " << from;
    }
}

}  // namespace
}  // namespace regolith::testing
