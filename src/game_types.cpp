/*
 * Gives the engine its callbacks into the game: registering the entity classes of each family,
 * making the game-wide state, and running the families' checks on a room. The lambdas capture
 * nothing, so they stay valid after this function returns.
 */
#include "game_types.h"

#include "core/globals.h"
#include "gases/gas_types.h"
#include "lab/lab_types.h"
#include "level/flow/level_rooms.h"
#include "level/level_types.h"
#include "liquids/liquid_types.h"
#include "mechanisms/mechanism_types.h"
#include "rover/rover_types.h"
#include "shapes/shape_types.h"

namespace regolith {

app::GameHooks gameHooks() {
    app::GameHooks hooks;
    hooks.registerTypes = [](runtime::TypeRegistry& types) {
        level::registerTypes(types);
        rover::registerTypes(types);
        shapes::registerTypes(types);
        mechanisms::registerTypes(types);
        liquids::registerTypes(types);
        gases::registerTypes(types);
        lab::registerTypes(types);
    };
    hooks.makeState = [] { return std::make_unique<core::Globals>(); };
    hooks.checkRoom = [](const runtime::Game& game, const content::RoomMap& map, int index) {
        // The level test is made once here and its answer shared, so that the families judge a
        // room alike.
        const core::RoomCheck room{map, level::isLevelRoom(map, index), game.paths()};
        level::checkRoom(room);
        rover::checkRoom(room);
        shapes::checkRoom(room);
        mechanisms::checkRoom(room);
        liquids::checkRoom(room);
        gases::checkRoom(room);
        lab::checkRoom(room, game.manifests());
    };
    return hooks;
}

}  // namespace regolith
