#pragma once
// The lab scenes' readouts, as the game spells numbers, in the canvas's current font: a bare number
// or text at a fixed place (the place says what it is, as in the water rooms), or a column of
// labelled numbers near the top left (the gas and heat rooms). One text per readout, so that
// whatever records a scene's readouts can take each as a series.
#include <string_view>

#include "engine/render/color.h"
#include "engine/runtime/game.h"

namespace regolith::core {

inline constexpr render::Rgb kReadoutRed{255, 0, 0};
inline constexpr render::Rgb kReadoutYellow{255, 255, 0};
inline constexpr render::Rgb kReadoutOrange{255, 160, 64};
inline constexpr render::Rgb kReadoutDarkGreen{0, 128, 0};
inline constexpr render::Rgb kReadoutBlue{0, 0, 255};

void drawReadout(runtime::Game& game, float x, float y, double value, render::Rgb colour);
void drawReadout(runtime::Game& game, float x, float y, std::string_view text, render::Rgb colour);

class Readouts {
  public:
    static constexpr float kLeft = 10.0f;
    static constexpr float kTop = 10.0f;
    static constexpr float kLineHeight = 16.0f;

    explicit Readouts(runtime::Game& game);

    void value(std::string_view label, double number, render::Rgb colour);
    // Rounded to a whole number, exact halves away from zero.
    void rounded(std::string_view label, double number, render::Rgb colour);
    // Draws the text on the current line and returns the line's y, then moves down a line.
    float text(std::string_view text, render::Rgb colour);
    // A text beside the column, at a place of its own.
    void textAt(float x, float y, std::string_view text, render::Rgb colour);
    // A labelled number at a place of its own.
    void valueAt(float x, float y, std::string_view label, double number, render::Rgb colour);

  private:
    runtime::Game& game_;
    float y_ = kTop;
};

}  // namespace regolith::core
