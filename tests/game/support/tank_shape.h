#pragma once
// The inside of the tank that the tank scenes bind to a holder, in room pixels: the tank wall, the
// gate across the neck, the lower wall, and the straight line across the gap at the bottom.
#include <vector>

#include "core/tank/tank_holder.h"

namespace regolith::testing {

inline std::vector<physics::Vec2> tankInside(core::TankLowerWall lowerWall, physics::Vec2 holder) {
    const core::TankOutlines outlines = core::tankOutlines(lowerWall);
    std::vector<physics::Vec2> polygon(outlines.tankWall.begin(),
                                       outlines.tankWall.end() - 1);  // to (40, 217)
    polygon.push_back(outlines.gate.back());
    polygon.insert(polygon.end(), outlines.lowerWall.begin() + 2,
                   outlines.lowerWall.end());  // from (100, 316)
    for (physics::Vec2& p : polygon) p = {p.x + holder.x, p.y + holder.y};
    return polygon;
}

// Even-odd rule.
inline bool insidePolygon(const std::vector<physics::Vec2>& polygon, float x, float y) {
    bool inside = false;
    for (std::size_t i = 0, j = polygon.size() - 1; i < polygon.size(); j = i++) {
        const physics::Vec2 a = polygon[i], b = polygon[j];
        if ((a.y > y) != (b.y > y) && x < a.x + (y - a.y) * (b.x - a.x) / (b.y - a.y)) inside = !inside;
    }
    return inside;
}

}  // namespace regolith::testing
