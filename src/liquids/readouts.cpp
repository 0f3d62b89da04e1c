/*
 * Passes three counts straight to drawReadout and keeps no state; the third sits after a wider
 * gap.
 */
#include "liquids/readouts.h"

#include "liquids/lab_colours.h"

namespace regolith::liquids {

void drawParticleCounts(runtime::Game& game, int baseCount, int cnt, int cntDensity) {
    drawReadout(game, 32, 32, baseCount, kRed);
    drawReadout(game, 32, 52, cnt, kRed);
    drawReadout(game, 32, 82, cntDensity, kRed);
}

}  // namespace regolith::liquids
