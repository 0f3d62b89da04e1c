#pragma once
// Box parts are held to each other by prismatic joints whose travel is locked at zero: a prismatic
// joint also keeps the two bodies from turning against each other, so the pair acts as one piece.
#include "engine/physics/world.h"
#include "engine/runtime/entity.h"

namespace regolith::liquids {

// Joins `second` to `first` at `anchor` (room pixels); an invalid id when either has no body.
physics::JointId lockTogether(runtime::Entity& first, runtime::Entity& second, physics::Vec2 anchor);

}  // namespace regolith::liquids
