/*
 * Pours a stream by creating one particle per call and setting the timer for the next.
 */
#include "liquids/spout.h"

#include "engine/runtime/room.h"

namespace regolith::liquids {

void pourOne(runtime::Entity& controller, int timer, const Spout& spout, int maxDrops, int& iCnt,
             std::vector<int>& pid) {
    fluid::ParticleDef def;
    def.x = spout.at.x;
    def.y = spout.at.y;
    def.vx = spout.velocity.x;
    def.vy = spout.velocity.y;
    def.flags = spout.flags;
    def.category = 1;
    pid.push_back(controller.room().particles().createParticle(def));
    ++iCnt;
    // With maxDrops 2, counts 1 and 2 set the timer and 3 does not: three particles.
    if (iCnt <= maxDrops) controller.setTimer(timer, spout.every);
}

}  // namespace regolith::liquids
