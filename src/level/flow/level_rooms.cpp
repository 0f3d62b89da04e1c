/*
 * Counts a room as a level by its index, 1 to 21 inclusive, or by a placed replay control.
 */
#include "level/flow/level_rooms.h"

#include "core/room_properties.h"
#include "level/flow/replay.h"
#include "level/title/progress.h"

namespace regolith::level {

bool isLevelRoom(const content::RoomMap& map, int index) {
    return (index >= kFirstLevel && index <= kLastLevel) || core::places(map, kReplayType);
}

}  // namespace regolith::level
