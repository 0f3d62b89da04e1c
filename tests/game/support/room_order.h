#pragma once
// The game's room order, for suites that run every room.
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace regolith::testing {

inline std::vector<std::string> roomOrder() {
    std::ifstream in(std::string(REGOLITH_SOURCE_DIR) + "/content/rooms/order.json");
    return nlohmann::json::parse(in).get<std::vector<std::string>>();
}

}  // namespace regolith::testing
