/*
 * Tests a line segment against a fixed table of entity types. Each row ties a type name to the
 * Globals member that receives the id of the entity met, so a caller gets both a yes or no and the
 * details.
 */
#include "shapes/crossing_test.h"

namespace regolith::shapes {

using core::Globals;

const std::array<ObstacleType, 15> kObstacleTypes{{
    {"obj_big_rock", &Globals::obj_cross},
    {"obj_luno_wheel1", &Globals::obj_cross1},
    {"obj_luno_model", &Globals::obj_cross2},
    {"obj_crystal_plus", &Globals::obj_cross3},
    {"obj_crystal_minus", &Globals::obj_cross4},
    {"obj_rock_leaf", &Globals::obj_cross5},
    {"obj_big_rock_hole", &Globals::obj_cross6},
    {"obj_pin3", &Globals::obj_cross7},
    {"obj_ice_wall", &Globals::obj_cross8},
    {"obj_capturer", &Globals::obj_cross9},
    {"obj_capturer1", &Globals::obj_cross10},
    {"obj_baloon", &Globals::obj_cross11},
    {"obj_chain_base", &Globals::obj_cross12},
    {"obj_path_collision_border", &Globals::obj_cross13},
    {"obj_asteroid", &Globals::obj_cross14},
}};

bool segmentCrossesObstacle(const runtime::Room& room, Globals& globals, physics::Vec2 a, physics::Vec2 b) {
    bool crossed = false;
    // The loop goes on after a hit, because stopping early would leave results from an earlier
    // segment in the remaining rows.
    for (const ObstacleType& obstacle : kObstacleTypes) {
        const runtime::Entity* met = room.lineTest(obstacle.type, a, b);
        globals.*obstacle.result = met != nullptr ? met->id() : core::kNoEntity;
        // Once true it stays true, whatever later rows find.
        crossed = crossed || met != nullptr;
    }
    return crossed;
}

}  // namespace regolith::shapes
