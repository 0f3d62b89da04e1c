#pragma once
// Colours as the game names them: 8-bit RGB, with alpha carried separately as 0..1.
#include <algorithm>
#include <cmath>
#include <cstdint>

#include "engine/base/rgb.h"

namespace regolith::render {

using regolith::kBlack;
using regolith::kWhite;
using regolith::Rgb;

// `t` = 0 gives `from`, 1 gives `to`; outside that range it is clamped.
inline Rgb mix(Rgb from, Rgb to, float t) {
    const float k = std::clamp(t, 0.0f, 1.0f);
    auto channel = [k](std::uint8_t a, std::uint8_t b) {
        return static_cast<std::uint8_t>(std::lround(a + (static_cast<float>(b) - a) * k));
    };
    return {channel(from.r, to.r), channel(from.g, to.g), channel(from.b, to.b)};
}

// Alpha as the 0..255 byte that SDL wants, clamped.
inline std::uint8_t alphaByte(float alpha) {
    return static_cast<std::uint8_t>(std::lround(std::clamp(alpha, 0.0f, 1.0f) * 255.0f));
}

}  // namespace regolith::render
