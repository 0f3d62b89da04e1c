/*
 * Freezes each wall of the type passed in and gives it the cold sprite.
 */
#include "gases/heat/hot_walls.h"

namespace regolith::gases {

void coolHotWalls(runtime::Room& room, const runtime::TypeRef& hotWallType) {
    for (runtime::Entity* wall : room.every(hotWallType)) {
        wall->freeze();
        wall->setSprite(kColdWallSprite);
    }
}

}  // namespace regolith::gases
