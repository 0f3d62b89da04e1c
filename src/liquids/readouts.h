#pragma once
// The readouts of the liquid scenes: each one text at a fixed place, a number spelt as the game
// spells numbers, in the canvas's current font.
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
