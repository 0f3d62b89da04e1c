/*
 * Takes a room as a level by its position, both bounds included, or by a placed kReplayType
 * entity.
 */
#include "level/level_rooms.h"

#include "core/room_properties.h"
#include "level/progress.h"
#include "level/replay.h"

namespace regolith::level {

bool isLevelRoom(const content::RoomMap& map, int index) {
    return (index >= kFirstLevel && index <= kLastLevel) || core::places(map, kReplayType);
}

}  // namespace regolith::level
