/*
 * Looks up the rover's start in a fixed table by room name and entry side, with one shared row for
 * rooms the table does not name.
 */
#include "level/rover_start.h"

#include <array>

namespace regolith::level {

namespace {

struct StartRow {
    std::string_view room;
    physics::Vec2 fromLeft, fromRight;
};

// The row count is part of the type: a new row needs it raised, or the table does not compile.
constexpr std::array<StartRow, 14> kStarts{{
    {"room_space_robot_05", {120, 525}, {1024, 525}},
    {"room_space_robot_07", {0, 325}, {1024, 325}},
    {"room_space_robot_09", {0, 325}, {1024, 325}},
    {"room_space_robot_10", {0, 325}, {1024, 550}},
    {"room_space_robot_11", {0, 485}, {1024, 525}},
    {"room_space_robot_12", {0, 560}, {1024, 560}},
    {"room_space_robot_13", {0, 560}, {1024, 560}},
    {"room_space_robot_14", {0, 560}, {1024, 560}},
    {"room_space_robot_15", {0, 560}, {1024, 560}},
    {"room_space_robot_16", {0, 560}, {1024, 560}},
    {"room_space_robot_18", {0, 325}, {1024, 325}},
    {"room_space_robot_19", {0, 325}, {1024, 325}},
    {"room_space_robot_20", {0, 485}, {1024, 200}},
    {"room_space_robot_21", {0, 270}, {1024, 250}},
}};

constexpr StartRow kEveryOtherRoom{"", {0, 525}, {1024, 525}};

}  // namespace

physics::Vec2 roverStart(std::string_view roomName, EntrySide side) {
    const StartRow* row = &kEveryOtherRoom;
    // The names are unique, so at most one row matches. From the right, room_space_robot_10 gives
    // 1024, 550, while a room without a row keeps the preset and gives 1024, 525.
    for (const StartRow& r : kStarts)
        if (r.room == roomName) row = &r;
    return side == EntrySide::Left ? row->fromLeft : row->fromRight;
}

}  // namespace regolith::level
