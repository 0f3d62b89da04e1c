// The piston scene: the slide and its program, the sampling rhythm, the marked molecule, and the
// gas warming as the piston drives in.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "game/support/scene.h"
#include "gases/piston/gas_press_temperature.h"

namespace regolith::gases {
namespace {

using testing::Scene;

GasPressTemperature& controllerOf(Scene& scene) {
    auto* c = scene.room().first<GasPressTemperature>("obj_gas_press_temperature_cntrl");
    if (c == nullptr) throw std::runtime_error("room_gas_pressure_temperature has no controller");
    return *c;
}

TEST(PistonScene, SlideHoldsThePistonOnAHiddenPinBesideAHundredMolecules) {
    Scene scene("room_gas_pressure_temperature");
    GasPressTemperature& c = controllerOf(scene);
    EXPECT_EQ(c.gas.iCnt, 100);
    // No frame has run yet, so these are the starting places. From first to last is 288 px on both
    // axes, or nine steps of 32, which fits a square of ten by ten.
    const runtime::Entity& first = *c.gas.molecule(scene.room(), 0);
    const runtime::Entity& last = *c.gas.molecule(scene.room(), 99);
    EXPECT_FLOAT_EQ(first.x, 300.0f);
    EXPECT_FLOAT_EQ(first.y, 220.0f);
    EXPECT_FLOAT_EQ(last.x, 588.0f);
    EXPECT_FLOAT_EQ(last.y, 508.0f);
    EXPECT_EQ(first.frame(), kFrameMarkedSlow);

    const runtime::Entity* pin = scene.room().first("obj_pin1");
    const runtime::Entity* piston = scene.room().first("obj_piston");
    ASSERT_NE(pin, nullptr);
    ASSERT_NE(piston, nullptr);
    EXPECT_FALSE(pin->visible);
    EXPECT_FLOAT_EQ(piston->x, 150.0f);
    EXPECT_FLOAT_EQ(piston->y, 458.0f);
    // The joint is looked up in the physics world, so this shows that the slide really exists
    // there and not just that the controller holds an id.
    EXPECT_TRUE(scene.room().world().jointExists(c.jprism1.id()));
    EXPECT_FLOAT_EQ(c.motor_speed, 0.0f);
}

TEST(PistonScene, FirstTwentyFramesShowZeroSamplesThenEachSampleHoldsThePreviousFrame) {
    Scene scene("room_gas_pressure_temperature");
    GasPressTemperature& c = controllerOf(scene);
    for (int frame = 1; frame <= 20; ++frame) {
        scene.run(1);
        ASSERT_EQ(c.gas_T_sample, 0) << frame;
        ASSERT_EQ(c.capture_p, 0) << frame;
        ASSERT_DOUBLE_EQ(c.capture_kinetic_energy, 0.0) << frame;
    }
    EXPECT_TRUE(scene.drew("Capture V over 7 is 0"));
    EXPECT_TRUE(scene.drew("N in area is 0"));
    EXPECT_TRUE(scene.drew("Average round VxV is 0"));
    EXPECT_TRUE(scene.drew("Average VxV is 0"));
    for (int frame = 21; frame <= 41; ++frame) {
        // Has to be read before the frame runs: a sample takes the energy the previous frame left,
        // so frame 21 captures the value of frame 20 while frame 21 works out a new one.
        const double previous = c.kinetic_energy;
        scene.run(1);
        if (frame == 21 || frame == 41) {
            EXPECT_DOUBLE_EQ(c.capture_kinetic_energy, previous) << frame;
        } else {
            // Between samples the captured value stands still while the live energy moves on, so
            // the two must differ until frame 41 samples again.
            EXPECT_NE(c.capture_kinetic_energy, c.kinetic_energy) << frame;
        }
    }
}

TEST(PistonScene, MarkedMoleculeKeepsFramesOfItsOwnAndCountsLikeAnyOther) {
    Scene scene("room_gas_pressure_temperature");
    scene.run(1);
    GasPressTemperature& c = controllerOf(scene);
    runtime::Entity& marked = *c.gas.molecule(scene.room(), 0);
    runtime::Entity& other = *c.gas.molecule(scene.room(), 1);
    // The later checks count from here, so both molecules must still be slow at this point for the
    // total to rise by exactly two.
    const int before = c.gas.gas_T;
    marked.setVelocity({9.0f, 0.0f});
    other.setVelocity({0.0f, 9.0f});
    c.onDraw();
    EXPECT_EQ(marked.frame(), kFrameMarkedFast);
    EXPECT_EQ(other.frame(), kFrameFast);
    EXPECT_EQ(c.gas.gas_T, before + 2);
    EXPECT_DOUBLE_EQ(c.max_speed, 9.0);
    marked.setVelocity({1.0f, 0.0f});
    c.onDraw();
    EXPECT_EQ(marked.frame(), kFrameMarkedSlow);
    // The other molecule still moves at 9, so only the marked one leaves the count.
    EXPECT_EQ(c.gas.gas_T, before + 1);
}

// The calls to run add up to a timeline: rest until 600, drive in from 601, look again at 721,
// still driving at 1600, reverse at 1601, and back at the start by 1721.
TEST(PistonScene, PistonHoldsThenDrivesInAtFrame601AndBackAtFrame1601WarmingTheGasOnTheWay) {
    Scene scene("room_gas_pressure_temperature");
    GasPressTemperature& c = controllerOf(scene);
    const runtime::Entity& piston = *scene.room().first("obj_piston");
    scene.run(600);
    EXPECT_FLOAT_EQ(c.motor_speed, 0.0f);
    EXPECT_EQ(c.force_enable, 0);
    EXPECT_NEAR(piston.x, 150.0f, 1.0f);
    const double energyBefore = c.kinetic_energy;

    scene.run(1);
    EXPECT_EQ(c.force_enable, 1);
    EXPECT_FLOAT_EQ(c.motor_speed, 50.0f);
    double hottest = 0.0;
    for (int i = 0; i < 120; ++i) {
        scene.run(1);
        // The energy is followed frame by frame because its peak may come while the piston is
        // still moving and be over by the time the 120 frames end.
        hottest = std::max(hottest, c.kinetic_energy);
    }
    EXPECT_GT(piston.x, 400.0f);
    // The start at 150 plus 400 px of travel gives 550; the extra pixel is tolerance for the
    // joint's limit.
    EXPECT_LE(piston.x, 551.0f) << "the slide stops it after 400 px of travel";
    EXPECT_GT(hottest, 1.5 * energyBefore) << "the piston does work on the gas";

    scene.run(879);  // frame 1600
    EXPECT_FLOAT_EQ(c.motor_speed, 50.0f);
    scene.run(1);
    EXPECT_FLOAT_EQ(c.motor_speed, -50.0f);
    scene.run(120);
    EXPECT_NEAR(piston.x, 150.0f, 2.0f);
    for (int i = 0; i < c.gas.iCnt; ++i) {
        const runtime::Entity& m = *c.gas.molecule(scene.room(), i);
        // The piston's own x is the left bound, so a molecule that slipped behind it during either
        // stroke fails here.
        EXPECT_TRUE(m.x > piston.x && m.x < 1000.0f && m.y > 178.0f && m.y < 738.0f) << i;
    }
}

}  // namespace
}  // namespace regolith::gases
