#include "shapes/strips/strip_geometry.h"

#include <cmath>

namespace regolith::shapes {

Strip stripOf(Vec2d p0, Vec2d p1) {
    // A level or vertical segment would give an angle of exactly 0 or pi/2; one pixel of slope
    // in its place keeps the strip a true quadrilateral with a definite side.
    double dx = p1.x - p0.x;
    double dy = p1.y - p0.y;
    if (dx == 0.0) dx = 1.0;
    if (dy == 0.0) dy = 1.0;

    Strip strip;
    strip.angle = std::atan(std::fabs(dy) / std::fabs(dx));
    const double s = kStripWidth * std::sin(strip.angle);
    const double c = kStripWidth * std::cos(strip.angle);
    strip.span = {dx, dy};
    const bool leftward = strip.leftward = p1.x < p0.x;
    const bool rising = strip.rising = dy < 0.0;
    // The offset's y is always c, so the far edge lies toward smaller y: the strip sits on top.
    strip.delta = {(rising != leftward) ? s : -s, c};
    // Corners start at the end with the larger x so that both orders of a segment agree.
    const Vec2d first = leftward ? p0 : p1;
    const Vec2d second = leftward ? p1 : p0;
    const auto away = [&](Vec2d p) { return Vec2d{p.x - strip.delta.x, p.y - strip.delta.y}; };
    strip.points = {first, second, away(second), away(first), first};
    return strip;
}

}  // namespace regolith::shapes
