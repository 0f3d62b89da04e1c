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

// Hot walls, stoppers and the piston are content only: their manifest entries are all they need.
void registerTypes(runtime::TypeRegistry& types) {
    types.registerClass<Molecule>("obj_water5");
    types.registerClass<GaugeStick>("obj_press_measure_stick");
    types.registerClass<Pendulum>("obj_force_to_melecula");
    types.registerClass<GasWall>("obj_gas_wall");
    types.registerClass<HotFloor>("obj_hot_floor");
    types.registerClass<GasPressureHot>("obj_gas_pressure_hot");
    types.registerClass<GasPressTemperature>("obj_gas_press_temperature_cntrl");
    types.registerClass<HotTempOnly>("obj_Hot_Temp_only_cntrl");
    types.registerClass<TwoBallsOnly>("obj_2_balls_only");
    types.registerClass<ParticleSpeedScene>("obj_particle_V_cntrl");
    types.registerClass<GasHeat>("obj_gas_heat_cntrl");
}

}  // namespace regolith::gases
