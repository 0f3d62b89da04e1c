#pragma once
// The heating front of the heat scenes: a horizontal line, a room y, that climbs from below
// through the water or the solid. A molecule is above a line when its y is smaller (y grows
// downward); one exactly on the line counts as below it, so it is heated.
#include <optional>

#include "engine/render/canvas.h"

namespace regolith::gases {

inline constexpr double kFrontStart = 550.0;  // just below the lowest molecules

enum class LineSide { Above, Below };

// Where a molecule at y stands for a rule that heats the molecules below `line` only while
// `heatOn` holds: empty when the rule leaves the molecule as it is.
std::optional<LineSide> sideOf(double y, double line, bool heatOn);

// A front that climbs in a sawtooth: a cycle counter runs 1, 2, ... one step a frame and wraps to
// 0 on reaching the period, and each frame the front climbs counter / 100 px. At a steady period
// P that is (1 + 2 + ... + (P - 1)) / 100 px every P frames: 4.35 px per 30, 17.7 per 60.
struct SawtoothFront {
    double y_level = kFrontStart;
    int odd_even_draw = 0;  // the cycle counter
    int trigger = 0;        // toggled at each wrap

    // One frame. A counter already past a period that has just shrunk wraps at once: waiting for
    // it to meet the period exactly would leave it growing for ever and the front racing away.
    void advance(int period);
};

// The two lines of the two-solid scenes. The front climbs a fifth of a pixel a frame once the
// heat is on and waits at the middle line until the second solid is there; from then on it climbs
// through the upper solid while the middle line sinks through the lower one at the same pace.
// The lines move by whole steps, so that they stand exactly on the rows they reach instead of
// drifting by the rounding of a fifth added up a thousand times.
struct FrontAndMiddleLine {
    static constexpr int kStepsPerPixel = 5;
    static constexpr double kMiddleStart = 330.0;  // between the two solids

    double y_level = kFrontStart;
    double y_level_mid = kMiddleStart;

    void advance(bool heatOn, bool secondSolid);
    // The front in yellow, the middle line in red, each across the whole room.
    void draw(render::Canvas& canvas) const;

  private:
    long frontSteps_ = 0;
    long middleSteps_ = 0;
};

}  // namespace regolith::gases
