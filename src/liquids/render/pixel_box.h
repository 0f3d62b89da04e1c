#pragma once
// Boxes of whole pixels, for the work the water renderer does pixel by pixel.
#include "engine/render/geometry.h"

namespace regolith::liquids {

// A box of whole pixels, right and bottom excluded.
struct PixelBox {
    int left = 0, top = 0, right = 0, bottom = 0;

    bool empty() const { return right <= left || bottom <= top; }
    int width() const { return right - left; }
    int height() const { return bottom - top; }
    PixelBox united(const PixelBox& o) const;
    PixelBox cut(const PixelBox& o) const;
    PixelBox shifted(int dx, int dy) const { return {left + dx, top + dy, right + dx, bottom + dy}; }
    render::Rect rect() const;
};

}  // namespace regolith::liquids
