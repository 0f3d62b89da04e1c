/*
 * Ties two bodies of one world into a single piece, handing back a default id before the world is
 * touched if either entity has no body.
 */
#include "liquids/archimedes/locked_joint.h"

namespace regolith::liquids {

physics::JointId lockTogether(runtime::Entity& first, runtime::Entity& second, physics::Vec2 anchor) {
    if (!first.hasBody() || !second.hasBody()) return {};
    physics::PrismaticSpec desc;
    desc.anchor = anchor;
    desc.axis = {0.0f, -1.0f};  // straight up
    desc.lower = 0.0f;
    desc.upper = 0.0f;
    // The equal bounds act only while the limit is on; without it the pair could slide along the
    // axis.
    desc.enableLimit = true;
    desc.collideConnected = false;
    return first.world().createPrismatic(first.body(), second.body(), desc);
}

}  // namespace regolith::liquids
