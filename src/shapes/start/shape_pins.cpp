/*
 * Hides and freezes each new anchor, and joins pins to it so that they move together.
 */
#include "shapes/start/shape_pins.h"

namespace regolith::shapes {

void ShapeAnchor::onCreate() {
    freeze();
    visible = false;
}

physics::JointId weldPin(runtime::Entity& anchor, runtime::Entity& pin) {
    physics::RevoluteSpec weld;
    weld.anchor = {pin.x, pin.y};
    weld.lower = 0.0f;
    weld.upper = 0.0f;
    // Without the limit the two bodies could still turn about the pin's position.
    weld.enableLimit = true;
    weld.enableMotor = false;
    weld.maxMotorTorque = 0.0f;
    weld.motorSpeed = 0.0f;
    weld.collideConnected = false;
    return anchor.world().createRevolute(anchor.body(), pin.body(), weld);
}

}  // namespace regolith::shapes
