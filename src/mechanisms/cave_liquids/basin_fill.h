#pragma once
// Filling a hollow of path asset 0 with liquid at rest, row by row from y = 470 down: along each
// row the path's descending wall gives where the run starts and its ascending wall where it ends,
// both taken 16 pixels inside the end point of the crossing segment.
#include <vector>

#include "engine/physics/units.h"

namespace regolith::mechanisms {

inline constexpr double kBasinFirstRow = 470.0;
inline constexpr double kBasinRowsEnd = 720.0;  // rows stay above it
inline constexpr double kBasinRowStep = 8.0;
inline constexpr double kBasinSpacing = 16.0;

struct BasinFill {
    std::vector<physics::Vec2> particles;  // in the order they are made
    double x_start = 0, x_end = 0;         // as the last row left them
};

// The path runs in room pixels, in its own order; a path that runs right to left fills nothing.
BasinFill basinFillOf(const std::vector<physics::Vec2>& path);

}  // namespace regolith::mechanisms
