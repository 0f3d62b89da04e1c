#pragma once
// Scripted clicks for the liquid scene tests.
#include <string>

#include "engine/runtime/assets.h"
#include "engine/runtime/entity.h"

namespace regolith::testing {

inline std::string clickAt(long frame, float x, float y) {
    return std::to_string(frame) + " click " + std::to_string(x) + " " + std::to_string(y) + "\n";
}

// A click in the middle of the entity's unturned sprite, which for every body here lies inside its
// shape (a half ball's origin sits on its flat edge).
inline std::string clickOnSprite(const runtime::Entity& e, long frame) {
    const runtime::SpriteAsset& sprite = *e.sprite();
    return clickAt(frame, e.x - sprite.originX + sprite.width / 2, e.y - sprite.originY + sprite.height / 2);
}

}  // namespace regolith::testing
