#include "level/flow/rover_start.h"

#include "core/room_properties.h"
#include "level/flow/replay.h"

namespace regolith::level {

namespace {
constexpr double kFieldHeight = 768.0;
}  // namespace

// A start beyond an exit would send the rover straight on into the next room.
physics::Vec2 roverStart(const content::RoomMap& map, EntrySide side) {
    const core::RoomProperties facts(map);
    const bool left = side == EntrySide::Left;
    return {
        static_cast<float>(facts.number(left ? "rover_left_x" : "rover_right_x", kLeftExitX, kRightExitX)),
        static_cast<float>(facts.number(left ? "rover_left_y" : "rover_right_y", 0.0, kFieldHeight))};
}

}  // namespace regolith::level
