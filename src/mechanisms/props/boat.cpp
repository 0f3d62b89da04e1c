#include "mechanisms/props/boat.h"

#include "engine/runtime/room.h"
#include "mechanisms/mechanism_types.h"

namespace regolith::mechanisms {

void Boat::onCreate() {
    start_move = 0;
    setTimer(kSailTimer, kSailAfter);
    mountCannon();
}

// Limits of 0 .. 0 counted from the tilt the cannon has when the joint is made hold it at that
// tilt; the motor at speed 0 stiffens the hinge further.
void Boat::mountCannon() {
    runtime::Entity* cannon = room().create(kCannonType, x, y - kCannonAbove);
    cannon->setRotation(kCannonTilt);
    i1 = cannon->id();
    physics::RevoluteSpec hinge;
    hinge.anchor = {cannon->x, cannon->y};
    hinge.lower = 0.0f;
    hinge.upper = 0.0f;
    hinge.enableLimit = true;
    hinge.maxMotorTorque = 1000.0f;
    hinge.motorSpeed = 0.0f;
    hinge.enableMotor = true;
    hinge.collideConnected = false;
    cannonJoint = world().createRevolute(body(), cannon->body(), hinge);
}

void Boat::onTimer(int timer) {
    if (timer == kSailTimer) start_move = 1;
}

void Boat::onStep() {
    if (start_move == 1) world().applyForce(body(), kSailForce, {x, y});
}

}  // namespace regolith::mechanisms
