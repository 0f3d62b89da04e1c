// The pressure gauge scene: the molecule grid, the fast count, the sampling rhythm, the speed
// alert, the stoppers and hot walls, and a long run in which the gauge settles.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "game/support/scene.h"
#include "gases/gauge/gauged_gas.h"
#include "gases/molecules/molecular_gas.h"

namespace regolith::gases {
namespace {

using testing::Scene;

GasPressureHot& controllerOf(Scene& scene) {
    auto* c = scene.room().first<GasPressureHot>("obj_gas_pressure_hot");
    if (c == nullptr) throw std::runtime_error("room_gas_pressure has no obj_gas_pressure_hot");
    return *c;
}

runtime::Entity& moleculeOf(Scene& scene, const MolecularGas& gas, int i) {
    // The result of the lookup is dereferenced unchecked, so i must be the index of a molecule
    // that exists.
    return *gas.molecule(scene.room(), i);
}

std::size_t alertsIn(Scene& scene) {
    const auto& shown = scene.game().messages().shown();
    // Counts over all messages shown since the scene began, so callers compare running totals and
    // not the alerts of a single draw.
    return static_cast<std::size_t>(std::count(shown.begin(), shown.end(), std::string(kSpeedAlertText)));
}

TEST(GasPressureScene, GridLaysTwoHundredMoleculesRowByRow32PixelsApart) {
    Scene scene("room_gas_pressure");
    GasPressureHot& c = controllerOf(scene);
    EXPECT_DOUBLE_EQ(scene.globals().force1, 1.0);
    ASSERT_EQ(c.gas.iCnt, 200);
    ASSERT_EQ(scene.room().count(kMoleculeType), 200);
    for (int j = 0; j < 8; ++j)
        for (int i = 0; i < 25; ++i) {
            // Indices run along a row first: molecule 26 is j = 1, i = 1 and stands at (92, 262),
            // and the last one, 199, at (828, 454).
            const runtime::Entity& m = moleculeOf(scene, c.gas, j * 25 + i);
            EXPECT_FLOAT_EQ(m.x, 60.0f + 32.0f * i);
            EXPECT_FLOAT_EQ(m.y, 230.0f + 32.0f * j);
            EXPECT_EQ(m.frame(), kFrameSlow);
        }
}

// Each push is diagonal, (±200, ±200) N; after one frame no molecule has met another yet.
std::vector<std::pair<int, int>> pushDirections(Scene& scene, const MolecularGas& gas) {
    std::vector<std::pair<int, int>> out;
    for (int i = 0; i < gas.iCnt; ++i) {
        const physics::Vec2 v = moleculeOf(scene, gas, i).velocity();
        EXPECT_NEAR(std::abs(v.x), std::abs(v.y), 0.01f) << "molecule " << i;
        // Only the signs are kept, so two scenes can be compared exactly, without float
        // tolerances; the equal sizes of both parts are checked above.
        out.emplace_back(v.x > 0 ? 1 : -1, v.y > 0 ? 1 : -1);
    }
    return out;
}

TEST(GasPressureScene, GridIsSeededWithOneWhateverTheGameSeed) {
    testing::SceneOptions otherSeed;
    otherSeed.seed = 987654;
    Scene first("room_gas_pressure");
    Scene second("room_gas_pressure", otherSeed);
    first.run(1);
    second.run(1);
    const auto a = pushDirections(first, controllerOf(first).gas);
    const auto b = pushDirections(second, controllerOf(second).gas);
    EXPECT_EQ(a, b);
    const auto rightward = std::count_if(a.begin(), a.end(), [](auto d) { return d.first > 0; });
    const auto downward = std::count_if(a.begin(), a.end(), [](auto d) { return d.second > 0; });
    // Equal lists alone would also come from a grid that pushes every molecule the same way. These
    // bounds, 50 to 150 out of 200, show that the directions are really mixed.
    EXPECT_GT(rightward, 50);
    EXPECT_LT(rightward, 150);
    EXPECT_GT(downward, 50);
    EXPECT_LT(downward, 150);
}

TEST(GasPressureScene, PushesGiveSpeedsBelowTheFastThresholdAtFirst) {
    Scene scene("room_gas_pressure");
    scene.run(1);
    GasPressureHot& c = controllerOf(scene);
    EXPECT_EQ(c.gas.gas_T, 0);
    const double speed = speedOf(moleculeOf(scene, c.gas, 0));
    // The lower bound shows that the pushes took effect, the upper one that they stay under the
    // fast limit of 7, which is why the count above is zero.
    EXPECT_GT(speed, 4.0);
    EXPECT_LT(speed, 7.0);
}

TEST(GasPressureScene, MoleculeAtExactlySevenIsSlowAndCrossingsSwitchItsFrame) {
    Scene scene("room_gas_pressure");
    scene.run(1);
    GasPressureHot& c = controllerOf(scene);
    runtime::Entity& m = moleculeOf(scene, c.gas, 3);
    // Only onDraw is called from here on, so the other molecules keep their speeds and any change
    // in the count comes from molecule 3.
    const int before = c.gas.gas_T;

    m.setVelocity({7.0f, 0.0f});
    c.onDraw();
    EXPECT_EQ(c.gas.fast[3], 0);
    EXPECT_EQ(m.frame(), kFrameSlow);

    // The limit is on the length of the velocity: a negative y part of 7.01 counts as fast, though
    // neither component is above 7.
    m.setVelocity({0.0f, -7.01f});
    c.onDraw();
    EXPECT_EQ(c.gas.fast[3], 1);
    EXPECT_EQ(c.gas.gas_T, before + 1);
    EXPECT_EQ(m.frame(), kFrameFast);

    m.setVelocity({7.0f, 0.0f});
    c.onDraw();
    EXPECT_EQ(c.gas.gas_T, before);
    EXPECT_EQ(m.frame(), kFrameSlow);
}

TEST(GasPressureScene, SamplesOnFrameOneAndEveryTenFramesAfter) {
    Scene scene("room_gas_pressure");
    GasPressureHot& c = controllerOf(scene);
    scene.run(1);
    EXPECT_EQ(c.gas_T_sample, 0);
    EXPECT_DOUBLE_EQ(c.capture_kinetic_energy, c.kinetic_energy) << "frame 1 samples its own mean";
    EXPECT_GT(c.capture_kinetic_energy, 0.0);
    std::vector<long> sampledOn;
    double last = c.capture_kinetic_energy;
    int countBeforeFrame = c.gas.gas_T;
    for (long frame = 2; frame <= 31; ++frame) {
        scene.run(1);
        // A sample is recognised by the captured energy changing. Between samples the very same
        // value is held, so an exact comparison is enough.
        if (c.capture_kinetic_energy != last) {
            sampledOn.push_back(frame);
            EXPECT_DOUBLE_EQ(c.capture_kinetic_energy, c.kinetic_energy);
            // The two samples differ in age: the energy is the mean of the sampling frame itself,
            // while the count dates from the frame before, hence the copy saved at the end of each
            // pass.
            EXPECT_EQ(c.gas_T_sample, countBeforeFrame) << "the count as the previous frame left it";
        }
        last = c.capture_kinetic_energy;
        countBeforeFrame = c.gas.gas_T;
    }
    EXPECT_EQ(sampledOn, (std::vector<long>{11, 21, 31}));
}

TEST(GasPressureScene, ReadoutsCarryTheirLabelsAndColours) {
    Scene scene("room_gas_pressure");
    scene.run(1);
    const auto& texts = scene.canvas().drawnTexts();
    // Guards the indexing below, which would read past the end if fewer texts were drawn.
    ASSERT_GE(texts.size(), 7u);
    const render::Rgb red{255, 0, 0}, yellow{255, 255, 0}, green{0, 128, 0};
    const std::vector<std::pair<std::string, render::Rgb>> expected = {
        {"200", red},
        {"Pressure is 1", yellow},
        {"Over 7 is  0", red},
        {"Average round VxV is ", yellow},
        {"Average VxV is ", yellow},
        {"Capture over 7 is 0", yellow},
        {"Angle is ", green},
    };
    for (std::size_t i = 0; i < expected.size(); ++i) {
        // rfind with position 0 is a starts-with test, so labels followed by a live number are
        // listed without it.
        EXPECT_EQ(texts[i].text.rfind(expected[i].first, 0), 0u) << texts[i].text;
        EXPECT_EQ(texts[i].color, expected[i].second) << texts[i].text;
        if (i > 0) {
            EXPECT_GT(texts[i].y, texts[i - 1].y);
        }
    }
    const GasPressureHot& c = controllerOf(scene);
    // lround takes halves away from zero, so the rounded readout must do the same: 20.5 would show
    // as 21.
    EXPECT_EQ(texts[3].text, "Average round VxV is " + std::to_string(std::lround(c.capture_kinetic_energy)));
}

TEST(GasPressureScene, SpeedAlertShowsAfterEveryMoleculeWhileTheRunningMaximumSitsAtTheCap) {
    Scene scene("room_gas_pressure");
    scene.run(1);
    GasPressureHot& c = controllerOf(scene);
    ASSERT_EQ(alertsIn(scene), 0u);

    moleculeOf(scene, c.gas, 197).setVelocity({0.0f, 20.0f});
    c.onDraw();
    // The maximum is built up molecule by molecule and checked after each one. It reaches 20 at
    // 197 and stays there for 198 and 199, which makes three alerts.
    EXPECT_EQ(alertsIn(scene), 3u) << "after molecules 197, 198 and 199";

    moleculeOf(scene, c.gas, 198).setVelocity({20.5f, 0.0f});
    c.onDraw();
    // Adds a single alert: after 197 the maximum is 20, then 198 lifts it to 20.5, which no longer
    // matches. It must also start afresh with each draw, or the 20 left from the last one would
    // raise alerts from molecule 0 on.
    EXPECT_EQ(alertsIn(scene), 4u) << "a faster molecule lifts the maximum past the cap";

    moleculeOf(scene, c.gas, 197).setVelocity({0.0f, 19.99f});
    moleculeOf(scene, c.gas, 198).setVelocity({0.0f, 1.0f});
    c.onDraw();
    // 19.99 stays short of the cap, so this draw adds nothing to the total.
    EXPECT_EQ(alertsIn(scene), 4u);
}

TEST(GasPressureScene, LongRunHoldsTheGasInAndTheGaugeSettles) {
    Scene scene("room_gas_pressure");
    GasPressureHot& c = controllerOf(scene);
    // The checks sit on both sides of each change: the stoppers are there at frame 799 and gone at
    // 800, and the walls are free at 899 and frozen at 900.
    scene.run(799);
    EXPECT_EQ(scene.room().count("obj_stopper"), 2);
    EXPECT_DOUBLE_EQ(scene.globals().force1, 1.0) << "the stoppers hold the gauge";
    scene.run(1);
    EXPECT_EQ(scene.room().count("obj_stopper"), 0);

    scene.run(99);
    for (runtime::Entity* wall : scene.room().every("obj_wall_press_hot")) EXPECT_FALSE(wall->frozen());
    scene.run(1);
    const auto walls = scene.room().every("obj_wall_press_hot");
    // Without this an empty list would let the loop below pass having checked nothing.
    ASSERT_FALSE(walls.empty());
    for (runtime::Entity* wall : walls) {
        EXPECT_TRUE(wall->frozen());
        EXPECT_EQ(wall->sprite()->name, "spr_wall_cold");
    }

    scene.run(900);
    const double settledAt1800 = scene.globals().force1;
    EXPECT_GT(settledAt1800, 50.0);
    scene.run(200);
    // Frame 2000 against frame 1800: the gauge may rise by 5 percent at most, and a fall is
    // accepted.
    EXPECT_LE(scene.globals().force1, settledAt1800 * 1.05) << "the pressure holds";

    EXPECT_GT(c.gas.gas_T, 0);
    EXPECT_LT(c.gas.gas_T, 200);
    // Messages add up over the run, so this covers all 2000 frames and not just the last.
    EXPECT_EQ(alertsIn(scene), 0u);
    for (int i = 0; i < c.gas.iCnt; ++i) {
        const runtime::Entity& m = moleculeOf(scene, c.gas, i);
        EXPECT_TRUE(m.x > 30.0f && m.x < 952.0f && m.y > 190.0f && m.y < 720.0f)
            << i << ": " << m.x << ", " << m.y;
    }
}

}  // namespace
}  // namespace regolith::gases
