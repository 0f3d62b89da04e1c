#pragma once
// The game-wide variables live in the game layer; the engine holds them through this base so that
// every Game (and every test) has its own set.
#include <nlohmann/json.hpp>

namespace regolith::runtime {

class GameState {
  public:
    virtual ~GameState() = default;
    virtual nlohmann::json dump() const = 0;  // name -> value, for the snapshot
};

}  // namespace regolith::runtime
