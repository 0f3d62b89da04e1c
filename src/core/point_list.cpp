/*
 * Keeps the slots of a polyline, checking each index before the arrays are touched.
 */
#include "core/point_list.h"

namespace regolith::core {

bool PointList::isEmpty(int slot) const {
    if (slot < 0 || slot >= kPointSlots) return true;
    const auto s = static_cast<std::size_t>(slot);
    // One zero is enough: (0, 250) is as empty as (0, 0).
    return point_x[s] == 0.0 || point_y[s] == 0.0;
}

void PointList::set(int slot, double x, double y) {
    if (slot < 0 || slot >= kPointSlots) return;
    point_x[static_cast<std::size_t>(slot)] = x;
    point_y[static_cast<std::size_t>(slot)] = y;
}

void PointList::clear() {
    point_x.fill(0.0);
    point_y.fill(0.0);
}

}  // namespace regolith::core
