/*
 * Picks four particles by their fixed place in the fill order and turns them into two optional
 * measures.
 */
#include "liquids/groups/blob_measures.h"

#include <cmath>

namespace regolith::liquids {

namespace {

constexpr std::size_t kTopMiddle = 8;
constexpr std::size_t kBottomMiddleFromEnd = 9;
// Row 8 of 17 starts at 8 * 17 = 136 and ends 16 further on, at 152.
constexpr std::size_t kMiddleRowLeft = 136;
constexpr std::size_t kMiddleRowRight = 152;

float halfManhattan(Vec2 a, Vec2 b) {
    return (std::abs(a.y - b.y) + std::abs(a.x - b.x)) / 2.0f;
}

}  // namespace

BlobMeasures measureBlob(std::span<const Vec2> fillOrder) {
    BlobMeasures m;
    const std::size_t n = fillOrder.size();
    // A list of 100 gets a height but no width.
    if (n > kTopMiddle && n >= kBottomMiddleFromEnd)
        m.height = halfManhattan(fillOrder[n - kBottomMiddleFromEnd], fillOrder[kTopMiddle]);
    if (n > kMiddleRowRight) m.width = halfManhattan(fillOrder[kMiddleRowRight], fillOrder[kMiddleRowLeft]);
    return m;
}

}  // namespace regolith::liquids
