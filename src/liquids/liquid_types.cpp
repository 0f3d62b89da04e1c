/*
 * Ties each type name of the liquid scenes to the class that is created for it, and runs the
 * family's room checks. Classes that need no arguments are registered by class alone; those whose
 * constructor takes a setup get a small factory that supplies it. One class can thus serve several
 * names, with the setup making the difference. Types that have only a name and no class do not
 * appear here.
 */
#include "liquids/liquid_types.h"

#include <memory>

#include "liquids/archimedes/archimedes_bodies.h"
#include "liquids/archimedes/liquid_box.h"
#include "liquids/archimedes/measuring_aids.h"
#include "liquids/archimedes/water_surface_controller.h"
#include "liquids/flask/liquid_lab_controller.h"
#include "liquids/grid_scenes/fixed_grid_scene.h"
#include "liquids/groups/group_scenes.h"
#include "liquids/hot_water/hot_water_scene.h"
#include "liquids/lab_tank.h"
#include "liquids/lift/aqua_controller.h"
#include "liquids/lift/lift_controller.h"
#include "liquids/speed_drawn/box_water_scenes.h"
#include "liquids/speed_drawn/molecular_water.h"
#include "liquids/stream/swinging_stream.h"
#include "liquids/tank/water_tank_controller.h"
#include "liquids/vessels/connect_vessels_controller.h"
#include "liquids/water_war/water_war_controller.h"

namespace regolith::liquids {

void registerTypes(runtime::TypeRegistry& types) {
    types.registerClass<WaterSurfaceController>(kWaterSurfaceControllerType);
    // Both box bases are the same class, and the setup passed to the constructor tells the big box
    // from the small one.
    types.registerClass(kLiquidBoxBaseType, [] { return std::make_unique<LiquidBoxBase>(kLiquidBox); });
    types.registerClass(kSmallLiquidBoxBaseType,
                        [] { return std::make_unique<LiquidBoxBase>(kSmallLiquidBox); });
    // The big box's walls are the walls that can be swapped for walls with a hole.
    types.registerClass<LiquidWall>(kLiquidWallType);
    types.registerClass<LiquidWall>(kLiquidBoxPartsType);
    types.registerClass<HoleController>(kHoleControllerType);
    // The list holds pointers to type names, and each name in it gets the same class, so a body
    // added to the list is registered without a change here.
    for (const runtime::TypeRef* body : kArchimedesBodies) types.registerClass<ArchimedesBody>(*body);
    types.registerClass<Jar>(kJarType);
    types.registerClass<MarkerLines>(kMarkerLinesType);
    types.registerClass<CountButton>(kCountButtonType);
    types.registerClass<ConnectVesselsController>(kConnectVesselsType);
    // HotWaterScene itself is not registered: its makeWater is pure virtual, so only the two
    // scenes that define it can be created.
    types.registerClass<HotWaterCntrl>(kHotWaterType);
    types.registerClass<HotWaterGrpCntrl>(kHotWaterGrpType);
    types.registerClass<LabTank>(kLabTankType);
    auto gridScene = [&types](const runtime::TypeRef& type, const GridSetup& setup, const WaterScene& water) {
        // The factory holds references to the setup and the water, not copies, so both objects
        // must live as long as the factory can be called. Pass named objects of static lifetime,
        // as the calls below do, and not temporaries.
        types.registerClass(type,
                            [&setup, &water] { return std::make_unique<FixedGridScene>(setup, water); });
    };
    gridScene(kSurfaceX2Type, kSurfaceX2Grid, kSurfaceX2Water);
    gridScene(kOilType, kOilGrid, kOil);
    gridScene(kSurfaceX2PoolType, kSurfaceX2PoolGrid, kSurfaceX2PoolWater);
    gridScene(kSurfaceMaxType, kSurfaceMaxGrid, kSurfaceMaxWater);
    types.registerClass<FixtureController>(kFixtureCntrlType);
    types.registerClass<WaterWarController>(kWaterWarType);
    types.registerClass<GroupController>(kGroupCntrlType);
    types.registerClass<GroupNoSurface>(kGroupNoSurfaceType);
    types.registerClass<WaterSpeedUp>(kWaterSpeedUpType);
    types.registerClass<WaterJar>(kWaterJarType);
    types.registerClass<WaterMySurface>(kWaterMySurfaceType);
    types.registerClass<MolecularWater>(kWaterMolecularType);
    types.registerClass(kWaterRealType, [] { return std::make_unique<SwingingStream>(kWaterStream); });
    types.registerClass(kParticleGasType, [] { return std::make_unique<SwingingStream>(kGasStream); });
    types.registerClass<WaterTankController>(kWaterTankControllerType);
    // The lifts need no factory, because their default constructors already bind kFlaskLift and
    // kBowlLift.
    types.registerClass<FlaskLiftController>(kFlaskLiftType);
    // AquaController looks the lift up by this name and reads it as a BowlLiftController, so the
    // name and the class have to stay paired.
    types.registerClass<BowlLiftController>(kBowlLiftType);
    types.registerClass<AquaController>(kAquaControllerType);
    types.registerClass<LiquidLabController>(kLiquidLabControllerType);
}

void checkRoom(const core::RoomCheck& room) {
    ballIsMeasured(room.map);
    jarStartsFree(room.map);
}

}  // namespace regolith::liquids
