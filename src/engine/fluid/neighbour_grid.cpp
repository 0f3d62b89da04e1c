#include "engine/fluid/neighbour_grid.h"

#include <algorithm>
#include <cmath>

namespace regolith::fluid {

namespace {
// Enough for a 1024 × 768 room at the smallest radius with room to spare; a field strewn wider than
// this gets coarser cells rather than more of them, so the grid never grows inside a step.
constexpr int kMaxCells = 1 << 18;
}  // namespace

void NeighbourGrid::reserve(int n) {
    inputCell_.reserve(n);
    sortedCell_.reserve(n);
    rank_.reserve(n);
    cellStart_.reserve(kMaxCells + 1);
}

// Clamped as floats first: bodies far outside the field must not overflow the conversion.
int NeighbourGrid::columnAt(float x) const {
    return static_cast<int>(
        std::clamp((x - originX_) * inverseCell_, 0.0f, static_cast<float>(columns_ - 1)));
}

int NeighbourGrid::rowAt(float y) const {
    return static_cast<int>(std::clamp((y - originY_) * inverseCell_, 0.0f, static_cast<float>(rows_ - 1)));
}

void NeighbourGrid::build(std::span<const float> x, std::span<const float> y, float minCell) {
    const int n = static_cast<int>(x.size());
    float minX = 0.0f, minY = 0.0f, maxX = 0.0f, maxY = 0.0f;
    if (n > 0) {
        // One walk with plain minima and maxima, which compile without a branch.
        minX = maxX = x[0];
        minY = maxY = y[0];
        for (int i = 1; i < n; ++i) {
            minX = std::min(minX, x[i]);
            maxX = std::max(maxX, x[i]);
            minY = std::min(minY, y[i]);
            maxY = std::max(maxY, y[i]);
        }
    }
    float cell = minCell;
    const float width = maxX - minX, height = maxY - minY;
    while ((width / cell + 1.0f) * (height / cell + 1.0f) > static_cast<float>(kMaxCells)) cell *= 2.0f;
    originX_ = minX;
    originY_ = minY;
    inverseCell_ = 1.0f / cell;
    columns_ = static_cast<int>(width * inverseCell_) + 1;
    rows_ = static_cast<int>(height * inverseCell_) + 1;

    const int cells = columns_ * rows_;
    cellStart_.assign(cells + 1, 0);
    inputCell_.resize(n);
    for (int i = 0; i < n; ++i) {
        const int c = rowAt(y[i]) * columns_ + columnAt(x[i]);
        inputCell_[i] = c;
        ++cellStart_[c + 1];
    }
    for (int c = 0; c < cells; ++c) cellStart_[c + 1] += cellStart_[c];
    // Scatter using cellStart_ as running cursors, then shift them back into starts.
    rank_.resize(n);
    sortedCell_.resize(n);
    for (int i = 0; i < n; ++i) {
        const int at = cellStart_[inputCell_[i]]++;
        rank_[i] = at;
        sortedCell_[at] = inputCell_[i];
    }
    for (int c = cells; c > 0; --c) cellStart_[c] = cellStart_[c - 1];
    cellStart_[0] = 0;
}

}  // namespace regolith::fluid
