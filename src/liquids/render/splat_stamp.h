#pragma once
// What one splat adds to a layer's coverage, worked out once per sprite. The GPU draws the sprite
// filtered at the particle's sub-pixel position and, blending additively, adds the square of the
// sampled alpha to the target; a stamp holds those per-pixel additions at a few sub-pixel phases per
// axis, so that a splat costs a saturating add of a few rows and water that moves slowly still
// moves smoothly.
#include <cstdint>
#include <vector>

#include "engine/render/sprite.h"

namespace regolith::liquids {

// Where a splat's stamp lands: its top-left pixel and the phase table to add there.
struct StampPlace {
    int left = 0, top = 0;
    const std::uint8_t* rows = nullptr;
};

class SplatStamp {
  public:
    // Phases per pixel along each axis: a splat lands within 1 / (2 * kPhases) px of where the GPU
    // would put it.
    static constexpr int kPhases = 16;

    SplatStamp(const render::Sprite& sprite, int frame);

    int width() const { return width_; }
    int height() const { return height_; }
    // Bytes from one row of a phase table to the next: the width rounded up to whole 16-byte blocks,
    // the rest zeros, so that rows can be added a block at a time.
    int pitch() const { return pitch_; }
    // The stamp of a splat whose sprite origin lies on room point (x, y).
    StampPlace place(float x, float y) const;

  private:
    int width_, height_, pitch_;
    float originX_, originY_;
    std::vector<std::uint8_t> tables_;  // (kPhases + 1)² tables of height × pitch bytes
};

}  // namespace regolith::liquids
