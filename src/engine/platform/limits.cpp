#include "engine/platform/limits.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace regolith::platform {

std::string numberText(double value) {
    // Whole numbers in full, so that a bound reads 1000000 rather than 1e+06.
    if (std::isfinite(value) && value == std::floor(value) && std::fabs(value) < 9e15)
        return std::to_string(static_cast<long long>(value));
    // Shortest text that parses back to the same double (by hand: the browser build's standard
    // library has no floating to_chars).
    char buffer[64];
    for (int digits = 1; digits <= 17; ++digits) {
        std::snprintf(buffer, sizeof buffer, "%.*g", digits, value);
        if (std::strtod(buffer, nullptr) == value) break;
    }
    return buffer;
}

std::string outOfRange(double value, const Bound& b) {
    std::string text = numberText(value) + " is out of range for " + b.what + " (" + numberText(b.lo) +
                       " to " + numberText(b.hi);
    if (*b.unit != '\0') text += std::string(" ") + b.unit;
    return text + ")";
}

}  // namespace regolith::platform
