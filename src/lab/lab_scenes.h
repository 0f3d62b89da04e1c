#pragma once
// The lab scenes as the index shows them, read from the room order: every room that places the
// control back to the index, in order, with the facts its map holds for its tile.
#include <string>
#include <vector>

#include "engine/content/room_map.h"
#include "engine/runtime/game.h"

namespace regolith::lab {

struct LabScene {
    int room = 0;  // position in the room order
    std::string name;
    std::string description;
    std::string picture;  // sprite name
};

bool isLabScene(const content::RoomMap& map);
std::vector<LabScene> labScenes(const runtime::Game& game);
// The room that holds the index; -1 when the order has none.
int labIndexRoom(const runtime::Game& game);

}  // namespace regolith::lab
