#pragma once
// The level rooms' terrain and mechanisms: path terrain and the stone ring (terrain/), the crane
// (crane/), crystals and breakable obstacles (crystals/), the cave liquids (cave_liquids/), and the
// props of the level rooms (props/).
#include "core/room_properties.h"
#include "engine/runtime/type_registry.h"
#include "mechanisms/crane/claw.h"
#include "mechanisms/crane/crane_controller.h"
#include "mechanisms/crystals/crystal.h"
#include "mechanisms/crystals/explosion_rule.h"
#include "mechanisms/crystals/pinned_obstacle.h"
#include "mechanisms/terrain/border_marker.h"
#include "mechanisms/terrain/path_builder.h"
#include "mechanisms/terrain/stone_builder.h"

namespace regolith::mechanisms {

// A rock that rooms place, with no behaviour of its own: a boulder that the rover pushes and the
// crane can carry.
inline const runtime::TypeRef kBigRockType{"obj_big_rock"};
// The boat's cannon: its body and art are all it has; the water war scene fires from it.
inline const runtime::TypeRef kCannonType{"obj_cannon"};

// Registers every entity class of this family under the name that rooms use.
void registerTypes(runtime::TypeRegistry& types);

// Checks this family's facts of a room of the order when the game starts.
void checkRoom(const core::RoomCheck& room);

}  // namespace regolith::mechanisms
