#include "shapes/shape_types.h"

#include "shapes/any_fixture_cntrl.h"
#include "shapes/roap_cntrl.h"
#include "shapes/rope.h"
#include "shapes/shape_pins.h"
#include "shapes/start_controls.h"

namespace regolith::shapes {

void registerTypes(runtime::TypeRegistry& types) {
    types.registerClass<FixtureFromMouseCntrl>("obj_fixture_from_mouse_cntrl");
    types.registerClass<AnyFixtureCntrl>("obj_any_fixture_cntrl");
    types.registerClass<ShapeAnchor>(kAnchorType);
    types.registerClass("obj_start", [] { return std::make_unique<StartControl>(kLightStrip); });
    types.registerClass(kHeavyStartType, [] { return std::make_unique<StartControl>(kHeavyStrip); });
    types.registerClass<FixtureDestroyControl>("obj_phy_fixture_destroy");
    types.registerClass<RoapCntrl>("obj_roap_cntrl");
    types.registerClass<CreateRoap>("obj_create_roap");
    types.registerClass<Pin1>("obj_pin1");
    types.registerClass<RopeLink>("obj_rope");
}

}  // namespace regolith::shapes
