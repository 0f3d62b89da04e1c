#pragma once
#include "core/room_properties.h"
#include "engine/runtime/type_registry.h"

namespace regolith::liquids {

// The liquid scenes' props that have no class.
inline const runtime::TypeRef kSmallLiquidBoxPartsType{"obj_liquid_small_box_parts"};
inline const runtime::TypeRef kHoleWall1Type{"obj_water_hole1"};
inline const runtime::TypeRef kHoleWall2Type{"obj_water_hole2"};
inline const runtime::TypeRef kVesselsHolderType{"obj_vessels_holder"};
// The lab vessel holder carries the liquid lab's flask, the bowl holder the bowl scene's bowl; both
// are bodies a lift can carry, closed at the bottom where their outlines leave it open.
inline const runtime::TypeRef kFlaskHolderType{"obj_flask_holder"};
inline const runtime::TypeRef kBowlHolderType{"obj_bowl_holder"};
// The lift's platform, and the static pin that its tipping hinge turns on.
inline const runtime::TypeRef kMotorPlatformType{"obj_motor_platform"};
inline const runtime::TypeRef kPin2Type{"obj_pin2"};

// Registers every entity class of this family under the name that rooms use.
void registerTypes(runtime::TypeRegistry& types);

// Checks this family's facts of a room of the order when the game starts.
void checkRoom(const core::RoomCheck& room);

}  // namespace regolith::liquids
