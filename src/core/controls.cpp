/*
 * Hit-tests controls under a point and flips a pressed control's frame before calling its hooks.
 */
#include "core/controls.h"

namespace regolith::core {

bool controlAt(const runtime::Room& room, physics::Vec2 point) {
    for (const runtime::Entity* e : room.entitiesAt(point))
        if (e->isA(kControlType)) return true;
    return false;
}

void PressableControl::onCreate() {
    imageSpeed = 0.0f;
    imageIndex = 0.0f;
}

void PressableControl::onPress() {
    // Set before the hook, so an override can still change it.
    imageIndex = 1.0f;
    onControlPress();
}

void PressableControl::onGlobalRelease() {
    imageIndex = 0.0f;
    onControlRelease();
}

}  // namespace regolith::core
