#pragma once
#include "core/room_properties.h"
#include "engine/runtime/type_registry.h"

namespace regolith::rover {

// The rover's parts that have no class: the hull builds them and they only ride along.
inline const runtime::TypeRef kWheelCoverType{"obj_wheel_coverage"};
inline const runtime::TypeRef kWheelType{"obj_luno_wheel1"};
inline const runtime::TypeRef kSolarPanelType{"obj_sun_battery"};

// Registers every entity class of this family under the name that rooms use.
void registerTypes(runtime::TypeRegistry& types);

// Checks this family's facts of a room of the order when the game starts.
void checkRoom(const core::RoomCheck& room);

}  // namespace regolith::rover
