#pragma once
// What a minus crystal touching a plus crystal sets off: both crystals and the room's asteroid,
// or failing that its ice wall, blow up and vanish.
#include "engine/runtime/room.h"

namespace regolith::mechanisms {

inline const runtime::TypeRef kAsteroidType{"obj_asteroid"};
inline const runtime::TypeRef kIceWallType{"obj_ice_wall"};

// Red at the first plus crystal, blue at the first minus crystal, white at the first target, in
// that order and each only if there is one; then every plus crystal, every minus crystal and
// every target is destroyed. Does nothing when the room holds neither target.
void runExplosionRule(runtime::Room& room);

}  // namespace regolith::mechanisms
