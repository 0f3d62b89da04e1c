#pragma once
// obj_bricks: a brick whose drawing order comes from where the room puts it, so that a wall of
// bricks overlaps like masonry seen from above and to the left.
#include "engine/runtime/entity.h"

namespace regolith::mechanisms {

inline const runtime::TypeRef kBricksType{"obj_bricks"};

// One row of 32 pixels down weighs as much as fifteen columns of 32 pixels to the right: a brick
// further right or further down gets a smaller depth and is drawn over its neighbours.
double brickDepth(float x, float y);

class Bricks : public runtime::Entity {
  public:
    void onCreate() override { depth = brickDepth(x, y); }
};

}  // namespace regolith::mechanisms
