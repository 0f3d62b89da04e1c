#pragma once
// A drawn or authored polyline as the game keeps it: two parallel arrays of 100 slots in room
// pixels. A slot whose x or y is 0 is empty, and so is every slot past the end, so that code
// walking "slot i and slot i + 1" needs no bounds check of its own.
#include <array>

namespace regolith::core {

constexpr int kPointSlots = 100;

struct PointList {
    std::array<double, kPointSlots> point_x{};
    std::array<double, kPointSlots> point_y{};

    bool isEmpty(int slot) const;
    // Does nothing for a slot outside the list.
    void set(int slot, double x, double y);
    void clear();
};

}  // namespace regolith::core
