#pragma once
// A uniform grid over the particles' bounding box, rebuilt every step. Particles are counting-sorted
// by cell, row-major, so the cells of one grid row are one contiguous run of sorted indices. Cells are
// half the interaction radius wide, so the pair search scans a 5 × 5 neighbourhood: five runs.
#include <span>
#include <vector>

namespace regolith::fluid {

class NeighbourGrid {
  public:
    // Sorts n points into cells no smaller than minCell; rank() then maps input index -> sorted index.
    void build(std::span<const float> x, std::span<const float> y, float minCell);
    void reserve(int n);

    std::span<const int> rank() const { return {rank_.data(), rank_.size()}; }
    int columns() const { return columns_; }
    int rows() const { return rows_; }
    int cellOf(int sorted) const { return sortedCell_[sorted]; }
    int columnAt(float x) const;
    int rowAt(float y) const;
    // Sorted indices of the cells [firstColumn, lastColumn] of one row, as [begin, end).
    int runBegin(int row, int firstColumn) const { return cellStart_[row * columns_ + firstColumn]; }
    int runEnd(int row, int lastColumn) const { return cellStart_[row * columns_ + lastColumn + 1]; }

  private:
    float originX_ = 0.0f, originY_ = 0.0f, inverseCell_ = 1.0f;
    int columns_ = 1, rows_ = 1;
    std::vector<int> inputCell_;
    std::vector<int> sortedCell_;
    std::vector<int> cellStart_;
    std::vector<int> rank_;
};

}  // namespace regolith::fluid
