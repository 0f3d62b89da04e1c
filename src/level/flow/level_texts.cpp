/*
 * Draws the level number and the closing message through one helper. It sets font, colour and full
 * opacity for each text, so nothing left by an earlier draw shows in them, but takes the alignment
 * as it finds it.
 */
#include "level/flow/level_texts.h"

#include <string>

#include "engine/render/canvas.h"
#include "engine/runtime/game.h"
#include "engine/runtime/room.h"

namespace regolith::level {

namespace {

void drawBigText(runtime::Game& game, render::Rgb color, float x, float y, const std::string& text) {
    render::Canvas& canvas = game.canvas();
    canvas.setFont(&game.assets().font("big_num"));
    canvas.setColor(color);
    canvas.setAlpha(1.0f);
    canvas.drawText(x, y, text);
}

}  // namespace

void LevelDraw::onDraw() {
    drawBigText(game(), {255, 160, 64}, 30, 25, std::to_string(room().index()));
}

void LastRoom::onDraw() {
    drawBigText(game(), {255, 0, 0}, 400, 250, "CONGRATULATION !!");
}

}  // namespace regolith::level
