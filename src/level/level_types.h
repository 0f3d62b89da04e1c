#pragma once
#include "core/room_properties.h"
#include "engine/runtime/type_registry.h"

namespace regolith::level {

// Registers every entity class of this family under the name that rooms use.
void registerTypes(runtime::TypeRegistry& types);

// Checks this family's facts of a room of the order when the game starts.
void checkRoom(const core::RoomCheck& room);

}  // namespace regolith::level
