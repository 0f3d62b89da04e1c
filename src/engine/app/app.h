#pragma once
// The program around the game: command line, window or headless display, the frame loop at the
// room's speed, scripted input, and the dump and screenshot at exit.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/runtime/game.h"
#include "engine/runtime/game_state.h"
#include "engine/runtime/type_registry.h"

namespace regolith::app {

// What the game layer gives the engine: its entity classes, its game-wide variables and the check
// of its rooms' own map properties.
struct GameHooks {
    std::function<void(runtime::TypeRegistry&)> registerTypes;
    std::function<std::unique_ptr<runtime::GameState>()> makeState;
    runtime::RoomCheck checkRoom;
};

// Runs the program; returns its exit code: 0 done, 1 content or runtime error, 2 bad command line
// or bad input file.
int run(const std::vector<std::string>& args, const GameHooks& hooks);

}  // namespace regolith::app
