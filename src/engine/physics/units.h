#pragma once
// The one place where room units meet Box2D's. Rooms speak pixels (y down), degrees clockwise on
// screen and pixels per frame; Box2D speaks metres, radians and metres per second. Because Box2D's
// world keeps y down as well, a positive Box2D angle is already clockwise on screen.
#include "engine/base/vec2.h"

namespace regolith::physics {

constexpr float kPixelsPerMetre = 10.0f;
constexpr float kPi = 3.14159265358979323846f;

using regolith::Vec2;

constexpr float toMetres(float pixels) {
    return pixels / kPixelsPerMetre;
}
constexpr float toPixels(float metres) {
    return metres * kPixelsPerMetre;
}
constexpr float toRadians(float degrees) {
    return degrees * kPi / 180.0f;
}
constexpr float toDegrees(float radians) {
    return radians * 180.0f / kPi;
}

// Pixels per frame <-> metres per second at a given frame rate.
constexpr float toMetresPerSecond(float pixelsPerFrame, float fps) {
    return toMetres(pixelsPerFrame) * fps;
}
constexpr float toPixelsPerFrame(float metresPerSecond, float fps) {
    return toPixels(metresPerSecond) / fps;
}

}  // namespace regolith::physics
