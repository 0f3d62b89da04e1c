#include "liquids/render/target_image.h"

#include <algorithm>
#include <cstring>

namespace regolith::liquids {

TargetImage::TargetImage(render::Canvas& canvas, int width, int height)
    : canvas_(&canvas), id_(canvas.createTarget(width, height)), width_(width), height_(height) {
    recreate();
}

TargetImage::~TargetImage() {
    if (canvas_ != nullptr) canvas_->freeTarget(id_);
}

TargetImage::TargetImage(TargetImage&& o) noexcept
    : canvas_(o.canvas_),
      id_(o.id_),
      width_(o.width_),
      height_(o.height_),
      copy_(std::move(o.copy_)),
      shown_(std::move(o.shown_)),
      row_(std::move(o.row_)),
      dirty_(std::move(o.dirty_)),
      changedTop_(o.changedTop_),
      changedBottom_(o.changedBottom_),
      visibleChunks_(std::move(o.visibleChunks_)) {
    o.canvas_ = nullptr;
}

// A target is made transparent black. The copy is made on the first update: a canvas without
// pixels needs none.
void TargetImage::recreate() {
    canvas_->recreateTarget(id_);
    copy_.clear();
    dirty_.assign(static_cast<std::size_t>((width_ + kChunk - 1) / kChunk), false);
    changedTop_ = height_;
    changedBottom_ = 0;
    shown_.assign(static_cast<std::size_t>((height_ + kBandRows - 1) / kBandRows), PixelBox{});
    visibleChunks_.assign(shown_.size() * chunksPerRow(), false);
}

void TargetImage::mergeRow(int y, const PixelBox& visit, PixelBox& shown, std::size_t band) {
    const std::uint32_t* row = row_.data();
    const int n = visit.width();
    int left = 0, right = n;
    while (left < right && row[left] >> 24 == 0) ++left;
    while (right > left && row[right - 1] >> 24 == 0) --right;
    if (left < right) shown = shown.united({visit.left + left, y, visit.left + right, y + 1});
    std::uint32_t* held = &copy_[static_cast<std::size_t>(y) * static_cast<std::size_t>(width_)];
    for (int chunk = visit.left / kChunk; chunk * kChunk < visit.right; ++chunk) {
        const int from = std::max(chunk * kChunk, visit.left),
                  to = std::min((chunk + 1) * kChunk, visit.right);
        const std::size_t bytes = static_cast<std::size_t>(to - from) * sizeof(std::uint32_t);
        const std::uint32_t* made = row + (from - visit.left);
        std::uint32_t alphas = 0;
        for (int x = 0; x < to - from; ++x) alphas |= made[x];
        if (alphas >> 24 != 0) visibleChunks_[band * chunksPerRow() + static_cast<std::size_t>(chunk)] = true;
        if (std::memcmp(held + from, made, bytes) == 0) continue;
        std::memcpy(held + from, made, bytes);
        dirty_[static_cast<std::size_t>(chunk)] = true;
        changedTop_ = std::min(changedTop_, y);
        changedBottom_ = std::max(changedBottom_, y + 1);
    }
}

// Each run of changed chunks is written as one rectangle of the band's changed rows.
void TargetImage::send() {
    for (std::size_t chunk = 0; chunk < dirty_.size();) {
        if (!dirty_[chunk]) {
            ++chunk;
            continue;
        }
        std::size_t end = chunk;
        while (end < dirty_.size() && dirty_[end]) dirty_[end++] = false;
        const int left = static_cast<int>(chunk) * kChunk,
                  right = std::min(static_cast<int>(end) * kChunk, width_);
        const std::size_t first = static_cast<std::size_t>(changedTop_) * static_cast<std::size_t>(width_) +
                                  static_cast<std::size_t>(left);
        canvas_->writeTarget(id_, left, changedTop_, right - left, changedBottom_ - changedTop_,
                             std::span<const std::uint32_t>(copy_).subspan(first), width_);
        chunk = end;
    }
    changedTop_ = height_;
    changedBottom_ = 0;
}

// Each part costs a draw of its own: a clear gap is left out only where it is wide enough to be
// worth one.
template <class Part>
void TargetImage::forEachShownPart(std::size_t band, Part part) const {
    constexpr int kMinGapChunks = 4;
    const PixelBox& shown = shown_[band];
    if (shown.empty()) return;
    const auto visible = [&](int chunk) {
        return static_cast<bool>(visibleChunks_[band * chunksPerRow() + static_cast<std::size_t>(chunk)]);
    };
    const int last = (shown.right - 1) / kChunk;
    int start = shown.left / kChunk, end = start + 1;  // the open part's chunks; the first is visible
    for (int chunk = end; chunk <= last; ++chunk) {
        if (!visible(chunk)) continue;
        if (chunk - end >= kMinGapChunks) {
            part(PixelBox{std::max(start * kChunk, shown.left), shown.top, end * kChunk, shown.bottom});
            start = chunk;
        }
        end = chunk + 1;
    }
    part(PixelBox{std::max(start * kChunk, shown.left), shown.top, std::min(end * kChunk, shown.right),
                  shown.bottom});
}

// Parts of the same columns in bands one under the other are drawn as one: down the body of a pool
// every band spans the same wall to wall.
void TargetImage::compose(render::Rgb tint, float alpha) {
    parts_.clear();
    for (std::size_t band = 0; band < shown_.size(); ++band)
        forEachShownPart(band, [&](const PixelBox& part) {
            for (PixelBox& above : parts_)
                if (above.bottom == part.top && above.left == part.left && above.right == part.right) {
                    above.bottom = part.bottom;
                    return;
                }
            parts_.push_back(part);
        });
    for (const PixelBox& part : parts_) canvas_->drawTargetPart(id_, 0.0f, 0.0f, part.rect(), tint, alpha);
}

}  // namespace regolith::liquids
