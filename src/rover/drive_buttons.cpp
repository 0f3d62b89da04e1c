/*
 * Keeps the button's held flag and the wheel speeds in step: a press sets 1 and speed_, a release
 * sets both back to zero.
 */
#include "rover/drive_buttons.h"

#include "engine/runtime/game.h"
#include "rover/luno_model.h"

namespace regolith::rover {

void DriveButton::onCreate() {
    PressableControl::onCreate();
    core::globals(game()).*heldFlag_ = 0;
}

void DriveButton::onControlPress() {
    core::globals(game()).*heldFlag_ = 1;
    setWheelSpeeds(room(), speed_);
}

void DriveButton::onControlRelease() {
    core::globals(game()).*heldFlag_ = 0;
    setWheelSpeeds(room(), 0.0f);
}

}  // namespace regolith::rover
