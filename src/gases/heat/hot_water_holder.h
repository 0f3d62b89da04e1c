#pragma once
// The hot-water holder carries the vessel of the heat scenes that fill one with particles: the
// scene binds two walls to it, open chains in the holder's own coordinates, and the holder shows
// the glass that matches them.
#include "core/outline.h"
#include "engine/runtime/room.h"

namespace regolith::gases {

struct HolderWalls {
    core::Outline left;
    core::Outline right;
    int frame;  // the holder's picture of these walls
};

// Flared like a beaker: 460 px across the top, 254 across the bottom, 256 deep.
extern const HolderWalls kFlaredWalls;
// Straight sides 256 px apart and 256 deep.
extern const HolderWalls kStraightWalls;

// Binds both walls to every holder, the left one's id in fixture_bind and the right one's in
// fixture_bind2, and shows their glass.
void bindHolderWalls(runtime::Room& room, const HolderWalls& walls);

}  // namespace regolith::gases
