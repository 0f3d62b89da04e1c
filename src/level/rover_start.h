#pragma once
// Where the rover enters each level room, by the side it enters from.
#include <string_view>

#include "engine/physics/units.h"

namespace regolith::level {

enum class EntrySide { Left = 0, Right = 1 };

physics::Vec2 roverStart(std::string_view roomName, EntrySide side);

}  // namespace regolith::level
