#pragma once
// One layer's summed splat coverage, 8 bits a pixel, over the box its splats cover within the
// target: what the GPU's water target would hold in its alpha channel after the splats.
#include <cstdint>
#include <span>
#include <vector>

#include "engine/render/geometry.h"
#include "liquids/render/pixel_box.h"
#include "liquids/render/splat_stamp.h"

namespace regolith::liquids {

class CoverageField {
  public:
    // Starts over with the splats at `points`, each a stamp at its position; only what falls
    // inside `target` is kept. The storage is kept from frame to frame.
    void build(const SplatStamp& stamp, std::span<const Vec2> points, const PixelBox& target);

    // The pixels that some splat reached, within the target.
    const PixelBox& box() const { return box_; }
    // A row of the box from its left edge, box().width() bytes.
    const std::uint8_t* row(int y) const {
        return &cells_[static_cast<std::size_t>(y - box_.top + margin_) * static_cast<std::size_t>(pitch_) +
                       static_cast<std::size_t>(margin_)];
    }

  private:
    PixelBox box_;
    // Stamps of splats that straddle the box's edge are added whole, into a margin around it.
    int margin_ = 0, pitch_ = 0;
    std::vector<std::uint8_t> cells_;
    std::vector<StampPlace> places_;  // kept between frames to spare allocations
};

}  // namespace regolith::liquids
