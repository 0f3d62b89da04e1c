#include "gases/gas_types.h"

#include "gases/gas_press_temperature.h"
#include "gases/gas_wall.h"
#include "gases/gauged_gas.h"
#include "gases/hanging_body.h"
#include "gases/hot_floor.h"
#include "gases/molecule.h"
#include "gases/molecule_speed_scene.h"
#include "gases/particle_speed_scene.h"

namespace regolith::gases {

void registerTypes(runtime::TypeRegistry& types) {
    types.registerClass<Molecule>(kMoleculeType);
    types.registerClass<GaugeStick>(kGaugeStickType);
    types.registerClass<Pendulum>(kPendulumType);
    types.registerClass<GasWall>(kGasWallType);
    types.registerClass<HotFloor>(kHotFloorType);
    types.registerClass<GasPressureHot>(kGasPressureHotType);
    types.registerClass<GasPressTemperature>(kGasPressTemperatureType);
    types.registerClass<HotTempOnly>(kHotTempOnlyType);
    types.registerClass<TwoBallsOnly>(kTwoBallsOnlyType);
    types.registerClass<ParticleSpeedScene>(kParticleSpeedSceneType);
    types.registerClass<GasHeat>(kGasHeatType);
}

}  // namespace regolith::gases
