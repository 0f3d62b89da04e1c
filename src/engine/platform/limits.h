#pragma once
// The bounds that every number from content (room maps, type, sprite and font manifests, path
// assets, SVG sprites) and from input scripts is checked against before physics, the fluid or
// the renderer sees it. Far wider than any room needs, and far inside what Box2D and SDL handle:
// a number outside them is a slip of the author's hand, refused with the file, the place and the
// value. docs/robustness.md lists them.
#include <cstdint>
#include <string>

namespace regolith::platform {

struct Bound {
    double lo, hi;
    const char* what;  // names the kind of number in a message: "a position"
    const char* unit;  // "px", or empty
};

// Whether `value` is a finite number within the bound.
inline bool within(double value, const Bound& b) {
    return value >= b.lo && value <= b.hi;  // false for NaN
}

// "3.5e+38 is out of range for a position (-1e+06 to 1e+06 px)"
std::string outOfRange(double value, const Bound& b);
// A number as a message shows it: shortest text that reads back the same.
std::string numberText(double value);

namespace limits {
// Room coordinates, shape offsets, polygon corners, path points, view offsets, sprite origins.
inline constexpr Bound kPosition{-1e6, 1e6, "a position", "px"};
// Circle radii, box sides, slab lengths, wall sizes, view sizes.
inline constexpr Bound kSize{0.5, 1e5, "a size", "px"};
inline constexpr Bound kRotation{-3600, 3600, "a rotation", "degrees"};
inline constexpr Bound kDensity{0, 1000, "a density", "kg/m²"};
inline constexpr Bound kFriction{0, 10, "a friction", ""};
inline constexpr Bound kRestitution{0, 2, "a restitution", ""};
inline constexpr Bound kDamping{0, 1000, "a damping", "1/s"};
inline constexpr Bound kCategoryBits{0, 0xFFFF, "collision bits", ""};
inline constexpr Bound kCollisionGroup{-32768, 32767, "a collision group", ""};
inline constexpr Bound kGravity{-1000, 1000, "gravity", "m/s²"};
inline constexpr Bound kRoomSpeed{1, 1000, "a room speed", "frames per second"};
inline constexpr Bound kDepth{-1e6, 1e6, "a depth", ""};
inline constexpr Bound kImageSpeed{-100, 100, "an image speed", "frames per game frame"};
inline constexpr Bound kSpriteFrames{1, 1000, "a frame count", ""};
inline constexpr Bound kFontSize{1, 512, "a font size", "px"};
inline constexpr Bound kTileCount{1, 1e6, "a map size", "tiles"};
inline constexpr Bound kTileSize{1, 1e4, "a tile size", "px"};
// Rasterised sprites: an image larger than this a side is refused before it is decoded.
inline constexpr Bound kImageSide{1, 8192, "an image side", "px"};
// Script frames: over 500 years at 60 frames per second, and far from overflowing a frame count.
inline constexpr Bound kFrame{1, 1e12, "a frame number", ""};
}  // namespace limits

}  // namespace regolith::platform
