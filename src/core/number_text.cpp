#include "core/number_text.h"

#include <cmath>
#include <cstdio>

namespace regolith::core {

std::string numberToText(double value) {
    if (std::isnan(value)) return "nan";
    if (std::isinf(value)) return value > 0 ? "inf" : "-inf";
    char buffer[64];
    if (value == std::floor(value)) {
        // %.0f of -0.0 would print "-0".
        std::snprintf(buffer, sizeof buffer, "%.0f", value == 0.0 ? 0.0 : value);
    } else {
        std::snprintf(buffer, sizeof buffer, "%.2f", value);
        // A tiny negative value rounds to "-0.00"; keep the sign only where a digit shows it.
        if (std::string(buffer) == "-0.00") return "0.00";
    }
    return buffer;
}

double roundHalfAway(double value) { return std::round(value); }

}  // namespace regolith::core
