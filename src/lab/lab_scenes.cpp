/*
 * Finds the lab's rooms by what their maps place, scanning the whole room order afresh on each
 * call.
 */
#include "lab/lab_scenes.h"

#include "core/room_properties.h"
#include "lab/lab_controls.h"
#include "lab/lab_index.h"

namespace regolith::lab {

bool isLabScene(const content::RoomMap& map) {
    return core::places(map, kLabReturnType);
}

std::vector<LabScene> labScenes(const runtime::Game& game) {
    std::vector<LabScene> scenes;
    for (int i = 0; i < game.roomCount(); ++i) {
        const content::RoomMap& map = game.roomMap(i);
        if (!isLabScene(map)) continue;
        const core::RoomProperties facts(map);
        // The position i is kept because it is what LabIndex hands to gotoRoom when the tile is
        // pressed.
        scenes.push_back(
            {i, facts.text("lab_name"), facts.text("lab_description"), facts.text("lab_picture")});
    }
    return scenes;
}

int labIndexRoom(const runtime::Game& game) {
    // The first room that places the index wins.
    for (int i = 0; i < game.roomCount(); ++i)
        if (core::places(game.roomMap(i), kLabIndexType)) return i;
    return -1;
}

}  // namespace regolith::lab
