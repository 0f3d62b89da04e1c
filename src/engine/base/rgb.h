#pragma once
// The one colour type of the whole program, below every layer so that all may use it: 8-bit RGB as
// the game names colours, with alpha carried separately as 0..1. Black unless given.
#include <cstdint>

namespace regolith {

struct Rgb {
    std::uint8_t r = 0, g = 0, b = 0;
    friend constexpr bool operator==(const Rgb&, const Rgb&) = default;
};

inline constexpr Rgb kWhite{255, 255, 255};
inline constexpr Rgb kBlack{0, 0, 0};

}  // namespace regolith
