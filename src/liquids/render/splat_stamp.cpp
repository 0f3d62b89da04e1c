#include "liquids/render/splat_stamp.h"

#include <algorithm>
#include <cmath>

#include "engine/render/blend.h"

namespace regolith::liquids {

namespace {

constexpr int kPhaseSteps = SplatStamp::kPhases + 1;  // offsets -1/2 to +1/2 of a pixel, both ends

// The sprite's alpha sampled as a linear filter does, texel centres at whole coordinates, the edge
// texels repeated beyond the image.
float filtered(const std::vector<std::uint8_t>& alpha, int width, int height, float sx, float sy) {
    const float fx = std::floor(sx), fy = std::floor(sy);
    const float wx = sx - fx, wy = sy - fy;
    auto texel = [&](int x, int y) {
        x = std::clamp(x, 0, width - 1);
        y = std::clamp(y, 0, height - 1);
        return static_cast<float>(alpha[static_cast<std::size_t>(y) * static_cast<std::size_t>(width) +
                                        static_cast<std::size_t>(x)]);
    };
    const int x0 = static_cast<int>(fx), y0 = static_cast<int>(fy);
    const float top = texel(x0, y0) * (1.0f - wx) + texel(x0 + 1, y0) * wx;
    const float bottom = texel(x0, y0 + 1) * (1.0f - wx) + texel(x0 + 1, y0 + 1) * wx;
    return top * (1.0f - wy) + bottom * wy;
}

}  // namespace

SplatStamp::SplatStamp(const render::Sprite& sprite, int frame)
    : width_(sprite.width()),
      height_(sprite.height()),
      pitch_((sprite.width() + 15) / 16 * 16),
      originX_(sprite.originX()),
      originY_(sprite.originY()) {
    const std::vector<std::uint8_t> alpha = sprite.frameAlpha(frame);
    const std::size_t tableSize = static_cast<std::size_t>(height_) * static_cast<std::size_t>(pitch_);
    tables_.assign(tableSize * kPhaseSteps * kPhaseSteps, 0);
    // Additive blending onto a clear target: what one splat leaves in the alpha channel.
    const render::Rgba clear{255, 255, 255, 0};
    for (int py = 0; py < kPhaseSteps; ++py)
        for (int px = 0; px < kPhaseSteps; ++px) {
            std::uint8_t* table = &tables_[tableSize * static_cast<std::size_t>(py * kPhaseSteps + px)];
            const float offsetX = static_cast<float>(px) / kPhases - 0.5f;
            const float offsetY = static_cast<float>(py) / kPhases - 0.5f;
            for (int y = 0; y < height_; ++y)
                for (int x = 0; x < width_; ++x) {
                    const float a = filtered(alpha, width_, height_, static_cast<float>(x) + offsetX,
                                             static_cast<float>(y) + offsetY);
                    const render::Rgba src{255, 255, 255, static_cast<std::uint8_t>(std::lround(a))};
                    table[static_cast<std::size_t>(y) * static_cast<std::size_t>(pitch_) +
                          static_cast<std::size_t>(x)] = render::blendPixel(render::kBlendAdd, src, clear).a;
                }
        }
}

// The sprite's box starts at x0 = x - originX; a pixel is drawn when its centre lies in the box, so
// the first column drawn is the one whose centre is the first at or right of x0, and each column
// samples the sprite at its centre's distance from x0 less half a texel: a whole number of texels
// plus an offset within half a pixel either way. The same holds down the rows.
StampPlace SplatStamp::place(float x, float y) const {
    const float x0 = x - originX_, y0 = y - originY_;
    const float left = std::ceil(x0 - 0.5f), top = std::ceil(y0 - 0.5f);
    const int px = static_cast<int>(std::lround((left - x0 + 0.5f) * kPhases));
    const int py = static_cast<int>(std::lround((top - y0 + 0.5f) * kPhases));
    const std::size_t tableSize = static_cast<std::size_t>(height_) * static_cast<std::size_t>(pitch_);
    return {static_cast<int>(left), static_cast<int>(top),
            &tables_[tableSize * static_cast<std::size_t>(std::clamp(py, 0, kPhases) * kPhaseSteps +
                                                          std::clamp(px, 0, kPhases))]};
}

}  // namespace regolith::liquids
