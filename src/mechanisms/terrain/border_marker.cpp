/*
 * Turns a strip's span and angle into the scale and rotation of a marker bar.
 */
#include "mechanisms/terrain/border_marker.h"

#include <cmath>

namespace regolith::mechanisms {

namespace {
constexpr double kHalfTurn = 3.14;
}  // namespace

BorderMarkerPlacement borderMarkerOf(const shapes::Strip& strip) {
    BorderMarkerPlacement m;
    m.line = std::hypot(strip.span.x, strip.span.y);
    m.k = m.line / kBorderMarkerLength;
    const double theta = strip.angle;
    if (!strip.leftward)
        m.real_angle = strip.rising ? theta : -theta;
    else
        m.real_angle = strip.rising ? kHalfTurn - theta : kHalfTurn + theta;
    return m;
}

void PathCollisionBorder::onCreate() {
    visible = false;
}

}  // namespace regolith::mechanisms
