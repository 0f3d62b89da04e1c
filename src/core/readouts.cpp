/*
 * Draws labelled numbers and texts, at a given point or as lines running down a column. Every path
 * ends in the text form of drawReadout, and only Readouts::text moves the column on, so value and
 * rounded take a line each while valueAt and textAt take none.
 */
#include "core/readouts.h"

#include <string>

#include "core/number_text.h"
#include "engine/render/canvas.h"

namespace regolith::core {

void drawReadout(runtime::Game& game, float x, float y, double value, render::Rgb colour) {
    drawReadout(game, x, y, numberToText(value), colour);
}

void drawReadout(runtime::Game& game, float x, float y, std::string_view text, render::Rgb colour) {
    render::Canvas& canvas = game.canvas();
    canvas.setColor(colour);
    canvas.drawText(x, y, text);
}

Readouts::Readouts(runtime::Game& game) : game_(game) {}

void Readouts::value(std::string_view label, double number, render::Rgb colour) {
    text(std::string(label) + numberToText(number), colour);
}

// Rounding first leaves a whole number, so 2.5 is shown as "3" and not "2.50".
void Readouts::rounded(std::string_view label, double number, render::Rgb colour) {
    value(label, roundHalfAway(number), colour);
}

// Returns the y of the line just drawn, not of the next.
float Readouts::text(std::string_view text, render::Rgb colour) {
    textAt(kLeft, y_, text, colour);
    const float lineY = y_;
    y_ += kLineHeight;
    return lineY;
}

void Readouts::valueAt(float x, float y, std::string_view label, double number, render::Rgb colour) {
    textAt(x, y, std::string(label) + numberToText(number), colour);
}

void Readouts::textAt(float x, float y, std::string_view text, render::Rgb colour) {
    drawReadout(game_, x, y, text, colour);
}

}  // namespace regolith::core
