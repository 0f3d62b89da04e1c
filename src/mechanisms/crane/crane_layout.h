#pragma once
// Where the crane's four direction buttons stand. Rooms whose drawing band leaves no room at the
// bottom put them in a cross at the left, above the drive buttons; all others in a cross at the
// bottom middle. Each button's arrow points down at angle 0 and is turned counterclockwise.
#include <array>

#include "engine/content/room_map.h"
#include "engine/physics/units.h"

namespace regolith::mechanisms {

enum class CraneDirection { Up, Down, Right, Left };

struct CraneButtonPlace {
    CraneDirection direction;
    physics::Vec2 at;
    float angle;  // degrees counterclockwise
};

using CraneButtonLayout = std::array<CraneButtonPlace, 4>;  // Up, Down, Right, Left

// The layout of the room's map property crane_buttons_left (false when absent).
const CraneButtonLayout& craneButtonLayout(const content::RoomMap& map);
bool craneButtonsLeft(const content::RoomMap& map);

}  // namespace regolith::mechanisms
