#pragma once
// The facts that a room map gives one placed entity, as the object's own custom properties. A
// family checks them in its checkRoom, like the room's own facts, so that a bad one stops the
// game at start with a message naming the room's file, the object and the property.
#include <string>
#include <string_view>

#include "engine/content/room_map.h"

namespace regolith::core {

class PlacedProperties {
  public:
    PlacedProperties(const content::RoomMap& map, const content::PlacedEntity& placed)
        : map_(map), placed_(placed) {}

    // A text that the object may hold; `absent` when it does not.
    std::string text(std::string_view name, std::string_view absent) const;
    // A number that the object may hold, from `lowest` to `highest`; `absent` when it does not.
    double number(std::string_view name, double absent, double lowest, double highest) const;

    // A flag that the object may hold; `absent` when it does not.
    bool flag(std::string_view name, bool absent) const;

    [[noreturn]] void fail(std::string_view name, const std::string& what) const;

  private:
    const content::RoomMap& map_;
    const content::PlacedEntity& placed_;
};

}  // namespace regolith::core
