#pragma once
// The crossing test: a drawn segment may not pass through the rover or any obstacle. It meets
// the entities' sprite shapes, not their bodies, so terrain strips count only through their
// border markers.
#include <array>
#include <cstdint>
#include <string_view>

#include "core/globals.h"
#include "engine/physics/units.h"
#include "engine/runtime/room.h"

namespace regolith::shapes {

struct ObstacleType {
    const runtime::TypeRef* type;
    std::int64_t core::Globals::*result;
};

// In the order of the test; each keeps what it met in its own game-wide variable.
extern const std::array<ObstacleType, 15> kObstacleTypes;

// Tests the segment against every obstacle type and keeps each result (the entity met, or -4).
// True when the segment met anything.
bool segmentCrossesObstacle(const runtime::Room& room, core::Globals& globals, physics::Vec2 a,
                            physics::Vec2 b);

}  // namespace regolith::shapes
