/*
 * Box arithmetic in which an empty box adds nothing to a union and an empty overlap becomes the
 * default box.
 */
#include "liquids/render/pixel_box.h"

#include <algorithm>

namespace regolith::liquids {

PixelBox PixelBox::united(const PixelBox& o) const {
    if (empty()) return o;
    if (o.empty()) return *this;
    return {std::min(left, o.left), std::min(top, o.top), std::max(right, o.right),
            std::max(bottom, o.bottom)};
}

PixelBox PixelBox::cut(const PixelBox& o) const {
    const PixelBox c{std::max(left, o.left), std::max(top, o.top), std::min(right, o.right),
                     std::min(bottom, o.bottom)};
    // Columns 0 to 10 cut with 20 to 30 would give left 20, right 10 and a width of -10.
    return c.empty() ? PixelBox{} : c;
}

render::Rect PixelBox::rect() const {
    return {static_cast<float>(left), static_cast<float>(top), static_cast<float>(right),
            static_cast<float>(bottom)};
}

}  // namespace regolith::liquids
