#pragma once
#include "core/room_properties.h"
#include "engine/runtime/type_registry.h"

namespace regolith::gases {

// The gas scenes' props that have no class: their manifest entries are all they need.
inline const runtime::TypeRef kStopperType{"obj_stopper"};
inline const runtime::TypeRef kPistonType{"obj_piston"};
inline const runtime::TypeRef kHotWallType{"obj_wall_hot"};
inline const runtime::TypeRef kPressHotWallType{"obj_wall_press_hot"};
// The heat scenes' props: the solid that a lattice of molecules is pinned to, the vessel that
// holds heated particles, and the stand whose plate the flames heat.
inline const runtime::TypeRef kHardBodyType{"obj_hard_body"};
inline const runtime::TypeRef kHotWaterHolderType{"obj_hot_water_holder"};
inline const runtime::TypeRef kHeatingStandType{"obj_heating_stand"};
// The body the light square scenes measure the gas on; the controllers read its position.
inline const runtime::TypeRef kLightSquareType{"obj_light_square"};

// Registers every entity class of this family under the name that rooms use.
void registerTypes(runtime::TypeRegistry& types);

// Checks this family's facts of a room of the order when the game starts.
void checkRoom(const core::RoomCheck& room);

}  // namespace regolith::gases
