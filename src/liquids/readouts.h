#pragma once
// The counts that the water scenes share; their other readouts are core::drawReadout's bare numbers.
#include "core/readouts.h"
#include "engine/runtime/game.h"

namespace regolith::liquids {

using core::drawReadout;

// The three counts that the scenes filled with a block of liquid show in red at the top left: the
// particles made (base_part_count), cnt and cnt_density, at (32, 32), (32, 52) and (32, 82).
void drawParticleCounts(runtime::Game& game, int baseCount, int cnt, int cntDensity);

}  // namespace regolith::liquids
