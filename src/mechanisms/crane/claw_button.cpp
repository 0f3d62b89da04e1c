/*
 * Turns each press into a claw swing, with the sprite frame as the only memory of which way comes
 * next.
 */
#include "mechanisms/crane/claw_button.h"

#include "engine/runtime/room.h"
#include "mechanisms/crane/crane_controller.h"

namespace regolith::mechanisms {

void ClawButton::onCreate() {
    // A running animation would change the frame, and with it the direction of the next press.
    imageSpeed = 0.0f;
    imageIndex = 0.0f;
}

void ClawButton::onPress() {
    auto* crane = room().first<CraneController>(kCraneControllerType);
    const bool open = frame() == 0;
    if (crane != nullptr) crane->swingClaws(open);
    imageIndex = open ? 1.0f : 0.0f;
}

}  // namespace regolith::mechanisms
