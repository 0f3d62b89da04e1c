/*
 * Connects the gas scenes' classes to the entity types that rooms name, and runs this family's
 * check on a room. Registration goes through the TypeRef constants, so a class and the code that
 * looks it up share one spelling of the name.
 */
#include "gases/gas_types.h"

#include "gases/gauge/gauged_gas.h"
#include "gases/gauge/hanging_body.h"
#include "gases/heat/flames.h"
#include "gases/heat/hot_floor.h"
#include "gases/molecules/gas_wall.h"
#include "gases/molecules/molecule.h"
#include "gases/particle_gas/gas_tank_controller.h"
#include "gases/particle_gas/light_square_controller.h"
#include "gases/piston/gas_press_temperature.h"
#include "gases/solids/joint_heat_scenes.h"
#include "gases/solids/particle_heat_scenes.h"
#include "gases/speed/molecule_speed_scene.h"
#include "gases/speed/particle_speed_scene.h"

namespace regolith::gases {

// Has to run before the registry binds its manifests, because binding copies the factories into
// the type table. A type left without a factory spawns as a plain Entity, and registering a name
// twice keeps the later class.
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
    types.registerClass<Flames>(kFlamesType);
    types.registerClass<HardHardNoParticles>(kHardHardNoParticlesType);
    types.registerClass<HardNoParticles>(kHardNoParticlesType);
    types.registerClass<HardOnHardHot>(kHardOnHardHotType);
    types.registerClass<HotHardMolecularGrp>(kHotHardMolecularGrpType);
    types.registerClass<LightSquareController>(kLightSquareControllerType);
    types.registerClass<ExternalForceGasController>(kExternalForceGasControllerType);
    types.registerClass<GasTankController>(kGasTankControllerType);
}

void checkRoom(const core::RoomCheck& room) {
    // Called whether or not the room is a level, and nothing is taken from the call here.
    drawsCentreLine(room.map);
}

}  // namespace regolith::gases
