/*
 * Thins an outline's points in one forward pass and measures the area it encloses with the
 * shoelace sum.
 */
#include "engine/physics/outline.h"

namespace regolith::physics {

namespace {
bool closerThan(Vec2 a, Vec2 b, float distance) {
    const float dx = a.x - b.x, dy = a.y - b.y;
    return dx * dx + dy * dy < distance * distance;
}
}  // namespace

std::vector<Vec2> withoutNearDuplicates(const std::vector<Vec2>& points, float minSpacing, bool closed) {
    std::vector<Vec2> kept;
    kept.reserve(points.size());
    for (const Vec2& p : points)
        if (kept.empty() || !closerThan(p, kept.back(), minSpacing)) kept.push_back(p);
    // The first point stays and trailing ones give way, down to a single point if all lie
    // together.
    if (closed) {
        while (kept.size() > 1 && closerThan(kept.back(), kept.front(), minSpacing)) kept.pop_back();
    }
    return kept;
}

double signedArea(const std::vector<Vec2>& outline) {
    double twice = 0.0;
    for (std::size_t i = 0, n = outline.size(); i < n; ++i) {
        const Vec2& a = outline[i];
        const Vec2& b = outline[(i + 1) % n];
        // Corners (0, 0), (2, 0), (2, 2) add up to 4, so the area is +2.
        twice += static_cast<double>(a.x) * b.y - static_cast<double>(b.x) * a.y;
    }
    return twice / 2.0;
}

}  // namespace regolith::physics
