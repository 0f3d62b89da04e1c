/*
 * Locks two bodies together with a slide that has no travel; a slide also keeps its bodies from
 * turning against each other.
 */
#include "liquids/locked_joint.h"

namespace regolith::liquids {

physics::JointId lockTogether(runtime::Entity& first, runtime::Entity& second, physics::Vec2 anchor) {
    // Without both bodies there is no joint, and -1 says so.
    if (!first.hasBody() || !second.hasBody()) return -1;
    physics::PrismaticSpec spec;
    spec.anchor = anchor;
    spec.axis = {0.0f, -1.0f};  // straight up
    spec.lower = 0.0f;
    spec.upper = 0.0f;
    spec.enableLimit = true;
    spec.collideConnected = false;
    return first.world().createPrismatic(first.body(), second.body(), spec);
}

}  // namespace regolith::liquids
