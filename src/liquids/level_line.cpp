/*
 * Draws a horizontal line at y and leaves the canvas at its colour and full alpha.
 */
#include "liquids/level_line.h"

namespace regolith::liquids {

void drawLevelLine(render::Canvas& canvas, float y, render::Rgb colour, float fromX, float toX) {
    canvas.setAlpha(1.0f);
    canvas.setColor(colour);
    canvas.drawLine(fromX, y, toX, y, 2);
}

}  // namespace regolith::liquids
