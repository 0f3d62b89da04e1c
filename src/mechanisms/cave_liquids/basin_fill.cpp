#include "mechanisms/cave_liquids/basin_fill.h"

namespace regolith::mechanisms {

// A row keeps the start of the run from one row to the next, so a row that the path only leaves
// upward fills from where the last descent left it.
BasinFill basinFillOf(const std::vector<physics::Vec2>& path) {
    BasinFill fill;
    for (double t = kBasinFirstRow; t < kBasinRowsEnd; t += kBasinRowStep) {
        for (std::size_t i = 1; i < path.size(); ++i) {
            const double px = path[i].x, py = path[i].y, py_1 = path[i - 1].y;
            if (py >= t && py_1 <= t) fill.x_start = px + kBasinSpacing;
            if (py_1 >= t && py <= t) {
                fill.x_end = px - kBasinSpacing;
                const double count = (fill.x_end - fill.x_start) / kBasinSpacing;
                for (int k = 0; k < count; ++k)
                    fill.particles.push_back(
                        {static_cast<float>(fill.x_start + kBasinSpacing * k), static_cast<float>(t)});
            }
        }
    }
    return fill;
}

}  // namespace regolith::mechanisms
