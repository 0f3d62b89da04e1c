#pragma once
// How tall and how wide a square blob of a particle group stands, read from four of its particles
// in fill order (17 rows of 17 for the 200-pixel boxes of the group scenes): the middles of the top
// and bottom rows, and the two ends of the middle row. Each measure is half the sum of the absolute
// differences of x and y, so an unrotated blob measures half its height and half its width, and a
// turned one measures more.
#include <optional>
#include <span>

#include "engine/base/vec2.h"

namespace regolith::liquids {

struct BlobMeasures {
    std::optional<float> height;  // needs 9 particles: number 8 and number n - 9
    std::optional<float> width;   // needs 153 particles: numbers 136 and 152
};

BlobMeasures measureBlob(std::span<const Vec2> fillOrder);

}  // namespace regolith::liquids
