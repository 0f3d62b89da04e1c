/*
 * Checks a drawn segment against the rover, its wheels and the mechanisms that count as obstacles.
 * The table links each type to its own result variable in Globals, and one call rewrites all of
 * those variables, so they describe the latest segment tested and not the whole shape.
 */
#include "shapes/drawing/crossing_test.h"

#include "mechanisms/mechanism_types.h"
#include "rover/luno_model.h"
#include "rover/rover_types.h"

namespace regolith::shapes {

using core::Globals;

// The rows hold addresses of the type references, so the table does not depend on those references
// being initialised before it; they are read only when a test runs.
const std::array<ObstacleType, 15> kObstacleTypes{{
    {&mechanisms::kBigRockType, &Globals::obj_cross},
    {&rover::kWheelType, &Globals::obj_cross1},
    {&rover::kRoverType, &Globals::obj_cross2},
    {&mechanisms::kCrystalPlusType, &Globals::obj_cross3},
    {&mechanisms::kCrystalMinusType, &Globals::obj_cross4},
    {&mechanisms::kRockLeafType, &Globals::obj_cross5},
    {&mechanisms::kBigRockHoleType, &Globals::obj_cross6},
    {&mechanisms::kPin3Type, &Globals::obj_cross7},
    {&mechanisms::kIceWallType, &Globals::obj_cross8},
    {&mechanisms::kCapturerType, &Globals::obj_cross9},
    {&mechanisms::kCapturer1Type, &Globals::obj_cross10},
    {&mechanisms::kBaloonType, &Globals::obj_cross11},
    {&mechanisms::kChainBaseType, &Globals::obj_cross12},
    {&mechanisms::kPathCollisionBorderType, &Globals::obj_cross13},
    {&mechanisms::kAsteroidType, &Globals::obj_cross14},
}};

bool segmentCrossesObstacle(const runtime::Room& room, Globals& globals, physics::Vec2 a, physics::Vec2 b) {
    bool crossed = false;
    for (const ObstacleType& obstacle : kObstacleTypes) {
        const runtime::Entity* met = room.lineTest(*obstacle.type, a, b);
        // A miss is written as well, which wipes out what an earlier segment met.
        globals.*obstacle.result = met != nullptr ? met->id() : core::kNoEntity;
        // If only the second row meets something, crossed turns true there and the thirteen misses
        // after it leave it so.
        crossed = crossed || met != nullptr;
    }
    return crossed;
}

}  // namespace regolith::shapes
