#pragma once
// The facts that the game keeps about each room, as the room map's own properties (docs/level.md
// lists them). A family reads its facts through RoomProperties and checks them in its checkRoom,
// which runs for every room of the order when the game starts; a fact that is missing, of the
// wrong kind or out of range stops the game then, naming the room's file and the property.
#include <optional>
#include <string>
#include <string_view>

#include "engine/content/room_map.h"
#include "engine/runtime/type_ref.h"

namespace regolith::core {

class RoomProperties {
  public:
    explicit RoomProperties(const content::RoomMap& map) : map_(map) {}

    // A number that the room must hold, from `lowest` to `highest` inclusive.
    double number(std::string_view name, double lowest, double highest) const;
    // A number that the room may hold; nothing when it does not.
    std::optional<double> optionalNumber(std::string_view name, double lowest, double highest) const;
    // A flag that the room must hold.
    bool flag(std::string_view name) const;
    // A flag that the room may hold; `absent` when it does not.
    bool flag(std::string_view name, bool absent) const;
    // A text that the room must hold.
    std::string text(std::string_view name) const;

    // Stops the game with a message naming the room's file, the property and what is wrong.
    [[noreturn]] void fail(std::string_view name, const std::string& what) const;

  private:
    const nlohmann::json& required(std::string_view name) const;

    const content::RoomMap& map_;
};

// Whether the room's map places an entity of exactly this type.
bool places(const content::RoomMap& map, const runtime::TypeRef& type);

// What a family's checkRoom is given for each room of the order.
struct RoomCheck {
    const content::RoomMap& map;
    bool levelRoom;  // the rover drives through it: level facts are required
    const content::PathAssets& paths;
};

}  // namespace regolith::core
