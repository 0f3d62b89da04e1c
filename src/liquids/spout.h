#pragma once
// The lab spouts: a timer that makes one particle of white water each time it fires and arms itself
// again while no more than the scene's maximum have come out, so one more than that maximum pours.
#include <vector>

#include "engine/physics/units.h"
#include "engine/runtime/entity.h"

namespace regolith::liquids {

struct Spout {
    physics::Vec2 at;
    physics::Vec2 velocity;  // pixels per second
    unsigned flags = 0;
    int every = 1;  // frames between particles
};

// Makes the next particle (category 1), appends its id to pid, counts it in iCnt and re-arms the
// controller's timer while iCnt is at most maxDrops.
void pourOne(runtime::Entity& controller, int timer, const Spout& spout, int maxDrops, int& iCnt,
             std::vector<int>& pid);

}  // namespace regolith::liquids
