/*
 * Reads one placed entity's optional properties by type. Each getter looks the name up, returns
 * the caller's fallback if it is missing, and otherwise checks the value, ending in fail() when it
 * does not fit.
 */
#include "core/placed_properties.h"

#include "core/number_text.h"
#include "engine/content/content_error.h"

namespace regolith::core {

void PlacedProperties::fail(std::string_view name, const std::string& what) const {
    throw content::ContentError(map_.file.string() + ": the " + placed_.type + " at (" +
                                numberToText(placed_.x) + ", " + numberToText(placed_.y) + "): property '" +
                                std::string(name) + "' " + what);
}

std::string PlacedProperties::text(std::string_view name, std::string_view absent) const {
    const auto it = placed_.properties.find(std::string(name));
    if (it == placed_.properties.end()) return std::string(absent);
    if (!it->is_string()) fail(name, "must be a text");
    return it->get<std::string>();
}

bool PlacedProperties::flag(std::string_view name, bool absent) const {
    const auto it = placed_.properties.find(std::string(name));
    if (it == placed_.properties.end()) return absent;
    if (!it->is_boolean()) fail(name, "must be true or false");
    return it->get<bool>();
}

double PlacedProperties::number(std::string_view name, double absent, double lowest, double highest) const {
    const auto it = placed_.properties.find(std::string(name));
    // The fallback skips the range check, so a caller may pass one outside the range to tell a
    // missing property apart.
    if (it == placed_.properties.end()) return absent;
    if (!it->is_number()) fail(name, "must be a number");
    const double n = it->get<double>();
    // Both bounds are allowed values. The message shows at most two decimals: 1.004 against a
    // highest of 1 reads "is 1.00".
    if (n < lowest || n > highest)
        fail(name,
             "is " + numberToText(n) + ", outside " + numberToText(lowest) + " to " + numberToText(highest));
    return n;
}

}  // namespace regolith::core
