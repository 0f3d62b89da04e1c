/*
 * Turns a room map's JSON properties into typed values that have passed their checks. The getters
 * for required facts look the name up, test the JSON kind and only then convert; whatever is wrong
 * leaves through the one function that throws. The getters for optional facts test presence first
 * and then hand over to the required ones, so a property that is there but wrong still stops the
 * game.
 */
#include "core/room_properties.h"

#include <algorithm>

#include "core/number_text.h"
#include "engine/content/content_error.h"

namespace regolith::core {

void RoomProperties::fail(std::string_view name, const std::string& what) const {
    throw content::ContentError(map_.file.string() + ": map property '" + std::string(name) + "' " + what);
}

const nlohmann::json& RoomProperties::required(std::string_view name) const {
    const auto it = map_.properties.find(std::string(name));
    if (it == map_.properties.end()) fail(name, "is missing");
    return *it;
}

double RoomProperties::number(std::string_view name, double lowest, double highest) const {
    const nlohmann::json& value = required(name);
    // Whole and fractional JSON numbers both pass; a number written as a string does not.
    if (!value.is_number()) fail(name, "must be a number");
    const double n = value.get<double>();
    // Both ends are allowed: with 0 to 10, 10 passes and 10.5 fails.
    if (n < lowest || n > highest)
        fail(name,
             "is " + numberToText(n) + ", outside " + numberToText(lowest) + " to " + numberToText(highest));
    return n;
}

bool RoomProperties::flag(std::string_view name) const {
    const nlohmann::json& value = required(name);
    if (!value.is_boolean()) fail(name, "must be true or false");
    return value.get<bool>();
}

std::optional<double> RoomProperties::optionalNumber(std::string_view name, double lowest,
                                                     double highest) const {
    // Only absence gives nothing; a property present as null goes on to number() and fails there.
    if (!map_.properties.contains(std::string(name))) return std::nullopt;
    return number(name, lowest, highest);
}

bool RoomProperties::flag(std::string_view name, bool absent) const {
    return map_.properties.contains(std::string(name)) ? flag(name) : absent;
}

std::string RoomProperties::text(std::string_view name) const {
    const nlohmann::json& value = required(name);
    if (!value.is_string()) fail(name, "must be a text");
    return value.get<std::string>();
}

bool places(const content::RoomMap& map, const runtime::TypeRef& type) {
    return std::any_of(map.entities.begin(), map.entities.end(),
                       [&](const content::PlacedEntity& e) { return e.type == type.name(); });
}

}  // namespace regolith::core
