#pragma once
// The logical field that every frame is drawn in, and rectangles in it; points are regolith::Vec2.
#include <algorithm>
#include <cmath>

#include "engine/base/vec2.h"

namespace regolith::render {

// An axis-aligned rectangle in room pixels; empty when right <= left or bottom <= top.
struct Rect {
    float left = 0.0f, top = 0.0f, right = 0.0f, bottom = 0.0f;

    bool empty() const { return right <= left || bottom <= top; }
    // The smallest rectangle holding both; an empty one adds nothing.
    Rect united(const Rect& o) const {
        if (empty()) return o;
        if (o.empty()) return *this;
        return {std::min(left, o.left), std::min(top, o.top), std::max(right, o.right),
                std::max(bottom, o.bottom)};
    }
    Rect shifted(float dx, float dy) const { return {left + dx, top + dy, right + dx, bottom + dy}; }
    // Grown outwards to whole pixels.
    Rect wholePixels() const {
        return {std::floor(left), std::floor(top), std::ceil(right), std::ceil(bottom)};
    }
};

inline constexpr int kFieldWidth = 1024;
inline constexpr int kFieldHeight = 768;

}  // namespace regolith::render
