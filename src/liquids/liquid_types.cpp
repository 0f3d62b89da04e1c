#include "liquids/liquid_types.h"

#include <memory>

#include "liquids/archimedes_bodies.h"
#include "liquids/connect_vessels_controller.h"
#include "liquids/liquid_box.h"
#include "liquids/measuring_aids.h"
#include "liquids/water_surface_controller.h"

namespace regolith::liquids {

void registerTypes(runtime::TypeRegistry& types) {
    types.registerClass<WaterSurfaceController>("obj_water_cntrl_surface");
    types.registerClass("obj_liquid_box_base", [] { return std::make_unique<LiquidBoxBase>(kLiquidBox); });
    types.registerClass("obj_liquid_small_box_base",
                        [] { return std::make_unique<LiquidBoxBase>(kSmallLiquidBox); });
    // The big box's walls are the walls that can be swapped for walls with a hole.
    types.registerClass<LiquidWall>("obj_liquid_wall_const");
    types.registerClass<LiquidWall>("obj_liquid_box_parts");
    types.registerClass<HoleController>("obj_hole_cntrl");
    for (std::string_view body : kArchimedesBodies) types.registerClass<ArchimedesBody>(std::string(body));
    types.registerClass<Jar>("obj_Jar");
    types.registerClass<MarkerLines>("obj_draw_line");
    types.registerClass<CountButton>("obj_count");
    types.registerClass<ConnectVesselsController>("obj_connect_vesles_cntrl");
}

}  // namespace regolith::liquids
