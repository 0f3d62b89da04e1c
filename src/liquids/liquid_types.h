#pragma once
#include "core/room_properties.h"
#include "engine/runtime/type_registry.h"

namespace regolith::liquids {

// The liquid scenes' props that have no class.
inline const runtime::TypeRef kSmallLiquidBoxPartsType{"obj_liquid_small_box_parts"};
inline const runtime::TypeRef kHoleWall1Type{"obj_water_hole1"};
inline const runtime::TypeRef kHoleWall2Type{"obj_water_hole2"};
inline const runtime::TypeRef kVesselsHolderType{"obj_vessels_holder"};

// Registers every entity class of this family under the name that rooms use.
void registerTypes(runtime::TypeRegistry& types);

// Checks this family's facts of a room of the order when the game starts.
void checkRoom(const core::RoomCheck& room);

}  // namespace regolith::liquids
