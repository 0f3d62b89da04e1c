#include "liquids/archimedes/liquid_box.h"

#include "engine/runtime/assets.h"
#include "engine/runtime/game.h"
#include "engine/runtime/room.h"
#include "liquids/archimedes/locked_joint.h"

namespace regolith::liquids {

namespace {

constexpr float kUpright = 90.0f;  // a quarter turn clockwise stands a plank on its end
// A hole wall's origin sits at its lower end, half a wall below the centre of the wall it replaces.
constexpr float kHoleWallDrop = 254.0f;

}  // namespace

void LiquidBoxBase::onCreate() {
    const float w = sprite()->width;
    const float h = sprite()->height;
    const float wallLength =
        layout_.wallsAsLongAsPlank ? w : game().assets().sprite("spr_wooden_box_parts").width;
    const float wallY = y - wallLength / 2 + h / 2;
    const float reach = w / 2 + h / 2 - layout_.inset;
    runtime::Entity* left = room().create(layout_.wallType, x - reach, wallY);
    runtime::Entity* right = room().create(layout_.wallType, x + reach, wallY);
    left->setRotation(kUpright);
    right->setRotation(kUpright);
    i1 = left->id();
    i2 = right->id();
    jpr1 = lockTogether(*this, *left, {x, y});
    jpr2 = lockTogether(*this, *right, {x, y});
}

// Only the walls that the first box put up can be swapped; the hole wall that replaces one is
// neither of them, so each wall goes once.
void LiquidWall::onPress() {
    auto* box = room().first<LiquidBoxBase>(kLiquidBoxBaseType);
    if (box == nullptr) return;
    if (id() == box->i2) {
        swapFor(kHoleWall2Type, *box);
    } else if (id() == box->i1) {
        swapFor(kHoleWall1Type, *box);
    }
}

void LiquidWall::swapFor(const runtime::TypeRef& holeWallType, runtime::Entity& partner) {
    const physics::Vec2 place{x, y};
    destroy();
    runtime::Entity* hole = room().create(holeWallType, place.x, place.y + kHoleWallDrop);
    hole->setRotation(kUpright);
    lockTogether(partner, *hole, place);
}

void HoleController::onCreate() {
    runtime::Entity* lower = room().create(kHoleWall2Type, 833.0f, 540.0f);
    runtime::Entity* upper = room().create(kHoleWall1Type, 833.0f, 405.0f);
    lower->setRotation(kUpright);
    upper->setRotation(kUpright);
    lockTogether(*lower, *upper, {x, y});
}

}  // namespace regolith::liquids
