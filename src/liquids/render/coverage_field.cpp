/*
 * Sums stamps into one byte grid in two passes: the first places the splats and finds the box they
 * cover, the second sizes and clears the grid, then adds each stamp row by row. The box must be
 * known first, because each cell's address depends on it.
 */
#include "liquids/render/coverage_field.h"

#include <algorithm>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace regolith::liquids {

namespace {

// Additive blending clamps at full coverage: a saturating add, 16 bytes at a time.
void addRow(std::uint8_t* to, const std::uint8_t* from, int bytes) {
#if defined(__SSE2__)
    // Whole blocks are read and written, so bytes must be a multiple of 16, as the stamp's pitch
    // is.
    for (int i = 0; i < bytes; i += 16) {
        const __m128i sum = _mm_adds_epu8(_mm_loadu_si128(reinterpret_cast<const __m128i*>(to + i)),
                                          _mm_loadu_si128(reinterpret_cast<const __m128i*>(from + i)));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(to + i), sum);
    }
#else
    for (int i = 0; i < bytes; ++i) to[i] = static_cast<std::uint8_t>(std::min(to[i] + from[i], 255));
#endif
}

}  // namespace

void CoverageField::build(const SplatStamp& stamp, std::span<const Vec2> points, const PixelBox& target) {
    places_.clear();
    PixelBox covered;
    for (const Vec2& p : points) {
        const StampPlace place = stamp.place(p.x, p.y);
        const PixelBox reach{place.left, place.top, place.left + stamp.width(), place.top + stamp.height()};
        if (reach.cut(target).empty()) continue;
        places_.push_back(place);
        covered = covered.united(reach);
    }
    // Splats that straddle the target were united whole, so the union can reach past it.
    box_ = covered.cut(target);
    if (box_.empty()) return;
    // Rows are added at full pitch, padding included: with width 20 and pitch 32, a stamp starting
    // 19 columns left of the box lands at column 13 of the margin.
    margin_ = stamp.pitch();
    pitch_ = box_.width() + 2 * margin_;
    const std::size_t rows = static_cast<std::size_t>(box_.height() + 2 * margin_);
    const std::size_t size = rows * static_cast<std::size_t>(pitch_);
    if (cells_.size() < size) cells_.resize(size);
    // Storage never shrinks, so last frame's sums must be cleared before adding.
    std::memset(cells_.data(), 0, size);
    for (const StampPlace& place : places_) {
        std::uint8_t* to = &cells_[static_cast<std::size_t>(place.top - box_.top + margin_) *
                                       static_cast<std::size_t>(pitch_) +
                                   static_cast<std::size_t>(place.left - box_.left + margin_)];
        const std::uint8_t* from = place.rows;
        for (int y = 0; y < stamp.height(); ++y, to += pitch_, from += stamp.pitch())
            addRow(to, from, stamp.pitch());
    }
}

}  // namespace regolith::liquids
