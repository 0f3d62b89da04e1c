#pragma once
// Hot walls are panels that line a vessel's cold walls and give the molecules that strike them a
// little more speed than they came with. Cooling them takes them out of the world, so that the
// molecules bounce off the plain walls behind from then on, and shows them cold.
#include "engine/runtime/room.h"

namespace regolith::gases {

inline constexpr const char* kColdWallSprite = "spr_wall_cold";

void coolHotWalls(runtime::Room& room, const runtime::TypeRef& hotWallType);

}  // namespace regolith::gases
