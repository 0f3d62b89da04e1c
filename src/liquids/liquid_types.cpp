#include "liquids/liquid_types.h"

#include <memory>

#include "liquids/archimedes/archimedes_bodies.h"
#include "liquids/archimedes/liquid_box.h"
#include "liquids/archimedes/measuring_aids.h"
#include "liquids/archimedes/water_surface_controller.h"
#include "liquids/hot_water/hot_water_scene.h"
#include "liquids/vessels/connect_vessels_controller.h"

namespace regolith::liquids {

void registerTypes(runtime::TypeRegistry& types) {
    types.registerClass<WaterSurfaceController>(kWaterSurfaceControllerType);
    types.registerClass(kLiquidBoxBaseType, [] { return std::make_unique<LiquidBoxBase>(kLiquidBox); });
    types.registerClass(kSmallLiquidBoxBaseType,
                        [] { return std::make_unique<LiquidBoxBase>(kSmallLiquidBox); });
    // The big box's walls are the walls that can be swapped for walls with a hole.
    types.registerClass<LiquidWall>(kLiquidWallType);
    types.registerClass<LiquidWall>(kLiquidBoxPartsType);
    types.registerClass<HoleController>(kHoleControllerType);
    for (const runtime::TypeRef* body : kArchimedesBodies) types.registerClass<ArchimedesBody>(*body);
    types.registerClass<Jar>(kJarType);
    types.registerClass<MarkerLines>(kMarkerLinesType);
    types.registerClass<CountButton>(kCountButtonType);
    types.registerClass<ConnectVesselsController>(kConnectVesselsType);
    types.registerClass<HotWaterCntrl>(kHotWaterType);
    types.registerClass<HotWaterGrpCntrl>(kHotWaterGrpType);
}

void checkRoom(const core::RoomCheck& room) {
    ballIsMeasured(room.map);
    jarStartsFree(room.map);
}

}  // namespace regolith::liquids
