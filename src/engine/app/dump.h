#pragma once
// The JSON snapshot written at exit by --dump.
#include <nlohmann/json.hpp>

namespace regolith::runtime {
class Game;
}

namespace regolith::app {

nlohmann::json makeDump(const runtime::Game& game, bool withTiming);

}  // namespace regolith::app
