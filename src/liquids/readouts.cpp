#include "liquids/readouts.h"

#include <string>

#include "core/number_text.h"
#include "engine/render/canvas.h"
#include "liquids/lab_colours.h"

namespace regolith::liquids {

void drawReadout(runtime::Game& game, float x, float y, double value, render::Rgb colour) {
    drawReadout(game, x, y, core::numberToText(value), colour);
}

void drawReadout(runtime::Game& game, float x, float y, std::string_view text, render::Rgb colour) {
    render::Canvas& canvas = game.canvas();
    canvas.setColor(colour);
    canvas.drawText(x, y, text);
}

void drawParticleCounts(runtime::Game& game, int baseCount, int cnt, int cntDensity) {
    drawReadout(game, 32, 32, baseCount, kRed);
    drawReadout(game, 32, 52, cnt, kRed);
    drawReadout(game, 32, 82, cntDensity, kRed);
}

}  // namespace regolith::liquids
