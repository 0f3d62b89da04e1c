#pragma once
// The named colours that the liquid scenes draw their readouts and marker lines in.
#include "engine/render/color.h"

namespace regolith::liquids {

inline constexpr render::Rgb kRed{255, 0, 0};
inline constexpr render::Rgb kYellow{255, 255, 0};
inline constexpr render::Rgb kDarkGreen{0, 128, 0};
inline constexpr render::Rgb kBlue{0, 0, 255};
inline constexpr render::Rgb kPurple{128, 0, 128};
inline constexpr render::Rgb kWhite{255, 255, 255};

}  // namespace regolith::liquids
