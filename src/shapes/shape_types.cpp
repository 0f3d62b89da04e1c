/*
 * Binds the object names used in rooms to the classes that implement them, and runs the property
 * checks the shapes need on a room.
 */
#include "shapes/shape_types.h"

#include "shapes/drawing/any_fixture_cntrl.h"
#include "shapes/drawing/drawing_bands.h"
#include "shapes/rope/roap_cntrl.h"
#include "shapes/rope/rope.h"
#include "shapes/start/shape_pins.h"
#include "shapes/start/start_controls.h"

namespace regolith::shapes {

void registerTypes(runtime::TypeRegistry& types) {
    types.registerClass<FixtureFromMouseCntrl>(kFixtureFromMouseType);
    types.registerClass<AnyFixtureCntrl>(kDrawingControllerType);
    types.registerClass<ShapeAnchor>(kAnchorType);
    // Both names share StartControl, which has no default constructor, so a factory passes in the
    // strip material that tells them apart.
    types.registerClass(kLightStartType, [] { return std::make_unique<StartControl>(kLightStrip); });
    types.registerClass(kHeavyStartType, [] { return std::make_unique<StartControl>(kHeavyStrip); });
    types.registerClass<FixtureDestroyControl>(kFixtureDestroyType);
    types.registerClass<RoapCntrl>(kRoapCntrlType);
    types.registerClass<CreateRoap>(kCreateRoapType);
    types.registerClass<Pin1>(kPin1Type);
    types.registerClass<RopeLink>(kRopeLinkType);
}

// Any room where the player draws needs its bands, a level room or not.
void checkRoom(const core::RoomCheck& room) {
    if (room.levelRoom || core::places(room.map, kFixtureFromMouseType)) bandsForRoom(room.map, room.paths);
    // The result is dropped: the call is made for the property read itself, the same one
    // Pin1::onCreate makes later.
    pinsHangRopes(room.map);
}

}  // namespace regolith::shapes
