#include "gases/heat/hot_floor.h"

#include <cmath>

#include "gases/molecules/molecular_gas.h"

namespace regolith::gases {

void HotFloor::onContact(runtime::Entity& other) {
    if (!other.isA(kMoleculeType) || !other.hasBody()) return;
    const physics::Vec2 v = other.velocity();
    // Rolling to the right over a floor below turns a ball clockwise.
    other.world().setAngularVelocity(other.body(), v.x < 0.0f ? -kSpin : kSpin);
    const float speed = std::hypot(v.x, v.y);
    if (speed == 0.0f) {
        other.setVelocity({0.0f, -kLeavingSpeed});
    } else {
        other.setVelocity({v.x * kLeavingSpeed / speed, v.y * kLeavingSpeed / speed});
    }
}

}  // namespace regolith::gases
