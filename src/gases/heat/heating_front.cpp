/*
 * Moves the heating lines and tells on which side of a line a molecule stands. Both fronts advance
 * once per call, so their pace depends on one call a frame.
 */
#include "gases/heat/heating_front.h"

namespace regolith::gases {

namespace {

constexpr float kRoomWidth = 1024.0f;
constexpr float kLineWidth = 2.0f;
constexpr render::Rgb kFrontColour{255, 255, 0};
constexpr render::Rgb kMiddleColour{255, 0, 0};

}  // namespace

std::optional<LineSide> sideOf(double y, double line, bool heatOn) {
    // Tested before heatOn, so a molecule above the line gets an answer even with the heat off.
    if (y < line) return LineSide::Above;
    if (heatOn) return LineSide::Below;
    return std::nullopt;
}

void SawtoothFront::advance(int period) {
    ++odd_even_draw;
    if (odd_even_draw >= period) {
        trigger = 1 - trigger;
        odd_even_draw = 0;
    }
    // Uses the counter after the wrap: with period 30 the climb reaches 0.29 px, then is 0 on the
    // wrapping frame.
    y_level -= odd_even_draw / 100.0;
}

void FrontAndMiddleLine::advance(bool heatOn, bool secondSolid) {
    // From 550 to 330 takes 220 × 5 = 1100 steps; there the comparison fails and the front waits.
    if (heatOn && (y_level > y_level_mid || secondSolid)) ++frontSteps_;
    if (secondSolid) ++middleSteps_;
    y_level = kFrontStart - static_cast<double>(frontSteps_) / kStepsPerPixel;
    y_level_mid = kMiddleStart + static_cast<double>(middleSteps_) / kStepsPerPixel;
}

void FrontAndMiddleLine::draw(render::Canvas& canvas) const {
    canvas.setAlpha(1.0f);
    canvas.setColor(kFrontColour);
    canvas.drawLine(0.0f, static_cast<float>(y_level), kRoomWidth, static_cast<float>(y_level), kLineWidth);
    canvas.setColor(kMiddleColour);
    canvas.drawLine(0.0f, static_cast<float>(y_level_mid), kRoomWidth, static_cast<float>(y_level_mid),
                    kLineWidth);
}

}  // namespace regolith::gases
