#pragma once
// The tank holder and the tank's three outlines: the water tank and both gas tank scenes bind them
// to every holder of the room, in the holder's own coordinates. The tank wall runs from the lower
// right over the top and down the left to a neck that opens to the left; the lower wall is the
// neck's lower edge and the lower left arc; the gate closes the neck's mouth. The two lower walls
// differ a little, and both leave a gap at the bottom, which the rooms close or use.
#include <vector>

#include "core/globals.h"
#include "engine/runtime/room.h"
#include "engine/runtime/type_ref.h"

namespace regolith::core {

inline const runtime::TypeRef kTankHolderType{"obj_tank_holder"};

enum class TankLowerWall {
    Water,  // the water tank's, ending at (203, 427)
    Gas,    // the gas tanks', ending at (225, 432)
};

// The three outlines, in the holder's own pixel coordinates.
struct TankOutlines {
    const std::vector<physics::Vec2>& lowerWall;
    const std::vector<physics::Vec2>& tankWall;
    const std::vector<physics::Vec2>& gate;
};
TankOutlines tankOutlines(TankLowerWall lowerWall);

// Binds the lower wall, the tank wall and the gate to every tank holder, their ids in
// fixture_bind, fixture_bind1 and fixture_bind2, and shows on each holder the art of that tank
// with its gate in place.
void buildTankOutlines(runtime::Room& room, Globals& globals, TankLowerWall lowerWall);

// Takes the gate (fixture_bind2) off every tank holder, and out of its art.
void openTankGate(runtime::Room& room, const Globals& globals);

}  // namespace regolith::core
