#pragma once
// The two materials of drawn shapes: a light one that the rover can push about, and a heavy,
// grippy one that carries it.
#include "engine/physics/body_spec.h"

namespace regolith::shapes {

inline constexpr physics::Material kLightStrip{
    .density = 0.5f, .friction = 0.5f, .restitution = 0.0f, .linearDamping = 0.1f, .angularDamping = 0.1f};
inline constexpr physics::Material kHeavyStrip{
    .density = 4.0f, .friction = 2.0f, .restitution = 0.0f, .linearDamping = 0.1f, .angularDamping = 0.1f};

}  // namespace regolith::shapes
