#pragma once
// Where the rover enters each level room, by the side it enters from: the room's map properties
// rover_left_x, rover_left_y (entering from the left) and rover_right_x, rover_right_y.
#include "engine/content/room_map.h"
#include "engine/physics/units.h"

namespace regolith::level {

enum class EntrySide { Left = 0, Right = 1 };

// Throws ContentError naming the room's file when a start is missing or lies outside the field.
physics::Vec2 roverStart(const content::RoomMap& map, EntrySide side);

}  // namespace regolith::level
