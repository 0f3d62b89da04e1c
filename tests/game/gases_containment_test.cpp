// No molecule gets past the moving plates that close the vessels. A molecule at up to 20 px a
// step used to meet the piston's or the gauge stick's corner next to a wall inside one step; the
// nearest edge was then the plate's top or bottom, and the molecule was squeezed along it past the
// plate. Both plates take part in continuous collision now, and these long runs show it.
#include <gtest/gtest.h>

#include "game/support/scene.h"
#include "gases/molecules/molecular_gas.h"
#include "gases/piston/gas_press_temperature.h"

namespace regolith::gases {
namespace {

using testing::Scene;

float halfWidthOf(Scene& scene, const std::string& type) {
    return scene.game().manifests().types.at(type).body->shapes.at(0).halfWidth;
}

TEST(GasContainment, AllHundredMoleculesStayInFrontOfThePistonFor20000Frames) {
    Scene scene("room_gas_pressure_temperature");
    auto& c = *scene.room().first<GasPressTemperature>("obj_gas_press_temperature_cntrl");
    const runtime::Entity& piston = *scene.room().first("obj_piston");
    const float face = halfWidthOf(scene, "obj_piston");
    ASSERT_EQ(c.gas.iCnt, 100);
    for (int frame = 1; frame <= 20000; ++frame) {
        scene.run(1);
        for (int i = 0; i < c.gas.iCnt; ++i) {
            const runtime::Entity& m = *c.gas.molecule(scene.room(), i);
            ASSERT_GT(m.x, piston.x + face) << "molecule " << i << " at frame " << frame << ", y " << m.y;
        }
    }
}

class GaugeContainment : public ::testing::TestWithParam<const char*> {};

TEST_P(GaugeContainment, NoMoleculeGetsBehindTheGaugeStickIn20000Frames) {
    Scene scene(GetParam());
    const runtime::Entity& stick = *scene.room().first("obj_press_measure_stick");
    const float face = halfWidthOf(scene, "obj_press_measure_stick");
    for (int frame = 1; frame <= 20000; ++frame) {
        scene.run(1);
        for (const runtime::Entity* m : scene.room().every(kMoleculeType))
            ASSERT_LT(m->x, stick.x + face) << "a molecule at frame " << frame << ", y " << m->y;
    }
}

INSTANTIATE_TEST_SUITE_P(Rooms, GaugeContainment, ::testing::Values("room_gas_pressure", "room_gas_heat"),
                         [](const ::testing::TestParamInfo<const char*>& info) {
                             return std::string(info.param);
                         });

}  // namespace
}  // namespace regolith::gases
