#pragma once
// The readouts of the liquid scenes: each one text at a fixed place, a label followed by a number
// spelt as the game spells numbers, in the canvas's current font. One text per readout, so that
// whatever records the readouts of a scene can take each as a series.
#include <string_view>

#include "engine/render/color.h"
#include "engine/runtime/game.h"

namespace regolith::liquids {

void drawReadout(runtime::Game& game, float x, float y, std::string_view label, double value,
                 render::Rgb colour);
void drawReadout(runtime::Game& game, float x, float y, std::string_view text, render::Rgb colour);

// What a scene calls its three counts; the Archimedes scenes show theirs as bare numbers.
struct CountLabels {
    std::string_view base, cnt, cntDensity;
};
inline constexpr CountLabels kBareCounts{"", "", ""};
// A block or blobs made once: nothing counts after.
inline constexpr CountLabels kBlockCounts{"particles: ", "counted: ", "density count: "};
// Water that counts the particles dropping below the line.
inline constexpr CountLabels kDroppedCounts{"particles: ", "dropped: ", "density count: "};

// The three counts that the scenes filled with a block of liquid show in red at the top left: the
// particles made (base_part_count), cnt and cnt_density, at (32, 32), (32, 52) and (32, 82).
void drawParticleCounts(runtime::Game& game, int baseCount, int cnt, int cntDensity,
                        const CountLabels& labels = kBareCounts);

}  // namespace regolith::liquids
