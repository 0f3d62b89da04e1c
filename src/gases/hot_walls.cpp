/*
 * Freezes the walls whose type name is given and shows them with the cold sprite.
 */
#include "gases/hot_walls.h"

namespace regolith::gases {

void coolHotWalls(runtime::Room& room, std::string_view hotWallType) {
    for (runtime::Entity* wall : room.every(hotWallType)) {
        wall->freeze();
        wall->setSprite(kColdWallSprite);
    }
}

}  // namespace regolith::gases
