#pragma once
// The colours of what the program draws above the room: those of the game's own controls, so
// that the pace bar and the graph read as parts of the same game on the dark boards.
#include "engine/base/rgb.h"

namespace regolith::runtime {

inline constexpr Rgb kPanel{0x2c, 0x36, 0x58};
inline constexpr Rgb kPanelPressed{0x1c, 0x24, 0x40};
inline constexpr Rgb kPanelEdge{0x8a, 0x9a, 0xcc};
inline constexpr Rgb kBoard{0x0d, 0x12, 0x1a};  // behind the graph: darker than any lab board
inline constexpr Rgb kInk{0xe9, 0xed, 0xf5};
inline constexpr Rgb kFaintInk{0x6a, 0x76, 0x94};
inline constexpr Rgb kLit{0xff, 0xa0, 0x40};
inline constexpr float kPanelAlpha = 0.85f;

}  // namespace regolith::runtime
