#pragma once
// Which rooms of the order are level rooms: the rooms at the level positions, and any room that
// holds the level controller. Level rooms must carry the level facts of docs/level.md.
#include "engine/content/room_map.h"

namespace regolith::level {

bool isLevelRoom(const content::RoomMap& map, int index);

}  // namespace regolith::level
