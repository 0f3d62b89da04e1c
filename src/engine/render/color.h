#pragma once
// Colours as the game names them: 8-bit RGB, with alpha carried separately as 0..1.
#include <algorithm>
#include <cmath>
#include <cstdint>

namespace regolith::render {

struct Rgb {
    std::uint8_t r = 0, g = 0, b = 0;
    friend bool operator==(const Rgb&, const Rgb&) = default;
};

inline constexpr Rgb kWhite{255, 255, 255};
inline constexpr Rgb kBlack{0, 0, 0};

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
