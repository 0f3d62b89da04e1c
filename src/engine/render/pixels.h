#pragma once
// Pixels read back from a target or the frame, RGBA bytes row by row.
#include <cstdint>
#include <vector>

namespace regolith::render {

struct Rgba {
    std::uint8_t r = 0, g = 0, b = 0, a = 0;
    friend bool operator==(const Rgba&, const Rgba&) = default;
};

struct Pixels {
    int width = 0, height = 0;
    std::vector<std::uint8_t> rgba;  // width * height * 4, empty when nothing could be read

    bool empty() const { return rgba.empty(); }
    Rgba at(int x, int y) const {
        const std::size_t i = (static_cast<std::size_t>(y) * width + x) * 4;
        return {rgba[i], rgba[i + 1], rgba[i + 2], rgba[i + 3]};
    }
};

}  // namespace regolith::render
