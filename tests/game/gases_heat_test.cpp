// The gas heating scene: the spin-rate count above the hot line, and a hot floor that warms the
// gas to its own heat and holds it there.
#include <gtest/gtest.h>

#include "game/support/scene.h"
#include "gases/gauge/gauged_gas.h"

namespace regolith::gases {
namespace {

using testing::Scene;

GasHeat& controllerOf(Scene& scene) {
    auto* c = scene.room().first<GasHeat>("obj_gas_heat_cntrl");
    // Throws because the fatal ASSERT macros only work in functions returning void; GoogleTest
    // reports the exception as a failure of the running test.
    if (c == nullptr) throw std::runtime_error("room_gas_heat has no obj_gas_heat_cntrl");
    return *c;
}

struct SpinCase {
    float y;
    float spinDegreesPerSecond;
    bool counts;
};

TEST(GasHeatScene, CountsMoleculesSpinningFasterThanSevenTurnsASecondAboveTheHotLine) {
    Scene scene("room_gas_heat");
    scene.run(1);
    GasHeat& c = controllerOf(scene);
    runtime::Entity& m = *c.gas.molecule(scene.room(), 0);
    // Seven turns a second is 7 * 360 = 2520 degrees, and the limit itself doesn't count, so 2520
    // fails and 2530 passes in either direction of spin. y grows downward: 649.5 is just above the
    // hot line, while 650 is on it and no longer counts.
    const std::vector<SpinCase> cases = {
        {400.0f, 3600.0f, true},   {400.0f, -3600.0f, true}, {649.5f, 3000.0f, true},
        {650.0f, 3600.0f, false},  {700.0f, 9000.0f, false}, {400.0f, 2520.0f, false},
        {400.0f, -2520.0f, false}, {400.0f, 2530.0f, true},  {400.0f, 0.0f, false},
    };
    for (const SpinCase& k : cases) {
        m.moveTo(m.x, k.y);
        scene.room().world().setAngularVelocity(m.body(), k.spinDegreesPerSecond);
        // Drawing directly, without running a frame, keeps the physics from changing the height
        // and spin just set. The cases share one molecule, so a false case after a true one also
        // shows that the flag and the frame switch back.
        c.onDraw();
        EXPECT_EQ(c.gas.fast[0], k.counts ? 1 : 0) << "y " << k.y << ", spin " << k.spinDegreesPerSecond;
        EXPECT_EQ(m.frame(), k.counts ? kFrameFast : kFrameSlow);
    }
}

TEST(GasHeatScene, HowFastAMoleculeMovesPlaysNoPartInTheCount) {
    Scene scene("room_gas_heat");
    scene.run(1);
    GasHeat& c = controllerOf(scene);
    runtime::Entity& m = *c.gas.molecule(scene.room(), 5);
    m.setVelocity({15.0f, 0.0f});
    c.onDraw();
    EXPECT_EQ(c.gas.fast[5], 0);
    // With the molecule stopped, only its spin can explain the count that follows.
    m.setVelocity({0.0f, 0.0f});
    scene.room().world().setAngularVelocity(m.body(), 3000.0f);
    c.onDraw();
    EXPECT_EQ(c.gas.fast[5], 1);
}

TEST(GasHeatScene, HotFloorWarmsTheGasAndTheGaugeRisesFromTenAndHolds) {
    Scene scene("room_gas_heat");
    GasHeat& c = controllerOf(scene);
    EXPECT_DOUBLE_EQ(scene.globals().force1, 10.0);
    ASSERT_EQ(c.gas.iCnt, 100);
    scene.run(1);
    const double startEnergy = c.capture_kinetic_energy;
    int mostSpinning = 0;
    for (int frame = 2; frame <= 1200; ++frame) {
        scene.run(1);
        // The peak over the whole run is kept, as the count changes from frame to frame and its
        // last value alone could miss the warm spell.
        mostSpinning = std::max(mostSpinning, c.gas.gas_T);
    }
    EXPECT_GT(c.capture_kinetic_energy, 1.5 * startEnergy);
    EXPECT_GT(mostSpinning, 0);
    EXPECT_LT(mostSpinning, 100);
    const double pressure = scene.globals().force1;
    EXPECT_GT(pressure, 10.0);
    // Frame 1200 is the baseline: by frame 2700 neither the energy nor the gauge may have grown by
    // more than half.
    const double energy = c.kinetic_energy;
    scene.run(1500);
    EXPECT_LT(c.kinetic_energy, 1.5 * energy) << "the floor holds the gas at its heat";
    EXPECT_LE(scene.globals().force1, 1.5 * pressure);
}

}  // namespace
}  // namespace regolith::gases
