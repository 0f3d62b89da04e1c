#pragma once
// The readouts of the liquid scenes: each one bare number at a fixed place, spelt as the game spells
// numbers, in the canvas's current font. The place says what a number is, as in the Archimedes
// rooms; one text per readout, so that whatever records a scene's readouts can take each as a series.
#include <string_view>

#include "engine/render/color.h"
#include "engine/runtime/game.h"

namespace regolith::liquids {

void drawReadout(runtime::Game& game, float x, float y, double value, render::Rgb colour);
void drawReadout(runtime::Game& game, float x, float y, std::string_view text, render::Rgb colour);

// The three counts that the scenes filled with a block of liquid show in red at the top left: the
// particles made (base_part_count), cnt and cnt_density, at (32, 32), (32, 52) and (32, 82).
void drawParticleCounts(runtime::Game& game, int baseCount, int cnt, int cntDensity);

}  // namespace regolith::liquids
