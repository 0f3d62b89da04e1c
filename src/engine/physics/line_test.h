#pragma once
// Precise hit tests against sprite collision masks, placed as the sprite is drawn. Pure geometry:
// no physics world is involved.
#include <cstdint>
#include <vector>

#include "engine/physics/units.h"

namespace regolith::physics {

// Pixel (x, y) of the mask covers [x, x+1) × [y, y+1) in sprite pixels from its top-left; the
// origin is the sprite point that sits at the placement's position.
struct CollisionMask {
    int width = 0, height = 0;
    std::vector<std::uint8_t> solid;  // solid[y * width + x] != 0
    float originX = 0, originY = 0;
};

// Drawn at (x, y), turned angleDeg counter-clockwise on screen, scaled about the origin first.
struct MaskPlacement {
    const CollisionMask* mask;
    float x, y;
    float angleDeg;
    float scaleX, scaleY;
};

bool pointInMask(Vec2 p, const MaskPlacement& placement);
// True when the segment crosses any solid pixel, its end points included.
bool segmentHitsMask(Vec2 a, Vec2 b, const MaskPlacement& placement);
// Solid where alpha >= threshold.
CollisionMask maskFromAlpha(const std::uint8_t* alpha, int width, int height, float originX, float originY,
                            std::uint8_t threshold = 128);

}  // namespace regolith::physics
