/*
 * Holds a molecule on its slow frame at creation and computes speeds from an entity's velocity.
 */
#include "gases/molecules/molecule.h"

#include <cmath>

namespace regolith::gases {

void Molecule::onCreate() {
    imageSpeed = 0.0f;
    imageIndex = kFrameSlow;
}

double squaredSpeedOf(const runtime::Entity& entity) {
    const physics::Vec2 v = entity.velocity();
    // Widened to double before multiplying, so the squares are not rounded to float.
    return static_cast<double>(v.x) * v.x + static_cast<double>(v.y) * v.y;
}

double speedOf(const runtime::Entity& entity) {
    return std::sqrt(squaredSpeedOf(entity));
}

}  // namespace regolith::gases
