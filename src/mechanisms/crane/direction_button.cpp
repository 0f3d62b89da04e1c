/*
 * Passes presses and releases of a direction button to the room's first crane controller; between
 * the two calls dir_pressed remembers that this button was the one pressed.
 */
#include "mechanisms/crane/direction_button.h"

#include "engine/runtime/room.h"
#include "mechanisms/crane/crane_controller.h"

namespace regolith::mechanisms {

void DirectionButton::onCreate() {
    PressableControl::onCreate();
    dir_pressed = 0;
}

void DirectionButton::onControlPress() {
    // Raised before the crane is looked up, so the flag is set even in a room without one, and the
    // next release still clears it.
    dir_pressed = 1;
    auto* crane = room().first<CraneController>(kCraneControllerType);
    if (crane == nullptr) return;
    if (id() == crane->ib_l) crane->press(CraneDirection::Left);
    if (id() == crane->ib_r) crane->press(CraneDirection::Right);
    if (id() == crane->ib_d) crane->press(CraneDirection::Down);
    if (id() == crane->ib_u) crane->press(CraneDirection::Up);
}

// Only the button that was pressed stops the carriage.
void DirectionButton::onControlRelease() {
    if (dir_pressed != 1) return;
    if (auto* crane = room().first<CraneController>(kCraneControllerType)) crane->hold();
    dir_pressed = 0;
}

}  // namespace regolith::mechanisms
