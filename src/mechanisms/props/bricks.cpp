/*
 * Weighs the position linearly into a depth: (64, 32) gives -2 - 15 = -17.
 */
#include "mechanisms/props/bricks.h"

namespace regolith::mechanisms {

double brickDepth(float x, float y) {
    constexpr double kCell = 32.0;
    constexpr double kRowWeight = 15.0;
    return -(x / kCell) - kRowWeight * (y / kCell);
}

}  // namespace regolith::mechanisms
