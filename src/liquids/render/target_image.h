#pragma once
// A render target whose pixels are made on the CPU, and the CPU's copy of what the target holds:
// each frame only the pixels that changed are written into it, and only the parts that hold
// something visible are composed onto the screen. Most of a pool is the same from frame to frame,
// and most of the box around a wave or a rim is clear.
#include <algorithm>
#include <cstdint>
#include <vector>

#include "engine/render/canvas.h"
#include "liquids/render/pixel_box.h"

namespace regolith::liquids {

class TargetImage {
  public:
    TargetImage(render::Canvas& canvas, int width, int height);
    ~TargetImage();
    TargetImage(const TargetImage&) = delete;
    TargetImage& operator=(const TargetImage&) = delete;
    TargetImage(TargetImage&&) noexcept;

    render::TargetId id() const { return id_; }
    bool exists() const { return canvas_->targetExists(id_); }
    // Makes the lost target again; it starts transparent.
    void recreate();

    // This frame's picture: inside `box`, pixelRow(y, row) fills the box's row y with 0xAARRGGBB
    // words; everywhere else the target is clear (transparent white).
    template <class PixelRow>
    void update(const PixelBox& box, PixelRow pixelRow) {
        if (copy_.empty())
            copy_.assign(static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_), 0u);
        for (std::size_t b = 0; b < shown_.size(); ++b) {
            const int top = static_cast<int>(b) * kBandRows;
            const PixelBox band{0, top, width_, std::min(top + kBandRows, height_)};
            const PixelBox fresh = box.cut(band);
            const PixelBox visit = fresh.united(shown_[b]);
            if (visit.empty()) continue;
            PixelBox shown;
            std::fill_n(visibleChunks_.begin() + static_cast<std::ptrdiff_t>(b * chunksPerRow()), chunksPerRow(), false);
            row_.resize(static_cast<std::size_t>(visit.width()));
            for (int y = visit.top; y < visit.bottom; ++y) {
                std::fill(row_.begin(), row_.end(), kClear);
                if (y >= fresh.top && y < fresh.bottom)
                    pixelRow(y, &row_[static_cast<std::size_t>(box.left - visit.left)]);
                mergeRow(y, visit, shown, b);
            }
            shown_[b] = shown;
            send();
        }
    }
    // Draws the visible parts at their place, in the canvas's blend.
    void compose(render::Rgb tint, float alpha);

  private:
    static constexpr int kBandRows = 16;
    static constexpr std::uint32_t kClear = 0x00ffffffu;

    // Row y of `visit`, held in row_, into the copy; widens `shown` by the row's visible pixels, marks
    // which chunks of band `band` hold any, and marks the chunks that differ from what the target holds.
    void mergeRow(int y, const PixelBox& visit, PixelBox& shown, std::size_t band);
    void send();  // writes the band's changed chunks into the target
    std::size_t chunksPerRow() const { return dirty_.size(); }
    // The parts of band `band` to compose: its visible box, split where a long run of chunks is clear.
    template <class Part>
    void forEachShownPart(std::size_t band, Part part) const;

    render::Canvas* canvas_;
    render::TargetId id_;
    int width_, height_;
    std::vector<std::uint32_t> copy_;  // what the target holds, row by row
    std::vector<PixelBox> shown_;      // per band of kBandRows rows, the box of its visible pixels
    std::vector<std::uint32_t> row_;   // the row being made, across the band's visited columns
    // The band being made: which chunks of kChunk columns changed, and in which rows.
    static constexpr int kChunk = 32;
    std::vector<bool> dirty_;
    int changedTop_ = 0, changedBottom_ = 0;
    // Per band, per chunk: whether any pixel of it is visible. A rim or a splash leaves most of its box
    // clear, and a software renderer spends as much on a clear pixel as on any other.
    std::vector<bool> visibleChunks_;
    std::vector<PixelBox> parts_;  // what compose draws
};

}  // namespace regolith::liquids
