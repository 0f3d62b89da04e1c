#pragma once
#include "engine/runtime/type_registry.h"

namespace regolith::mechanisms {

// The obstacles and props of the level rooms that have no class yet: the crossing test and the
// level controller name them.
inline const runtime::TypeRef kBigRockType{"obj_big_rock"};
inline const runtime::TypeRef kCrystalPlusType{"obj_crystal_plus"};
inline const runtime::TypeRef kCrystalMinusType{"obj_crystal_minus"};
inline const runtime::TypeRef kRockLeafType{"obj_rock_leaf"};
inline const runtime::TypeRef kBigRockHoleType{"obj_big_rock_hole"};
inline const runtime::TypeRef kPin3Type{"obj_pin3"};
inline const runtime::TypeRef kIceWallType{"obj_ice_wall"};
inline const runtime::TypeRef kCapturerType{"obj_capturer"};
inline const runtime::TypeRef kCapturer1Type{"obj_capturer1"};
inline const runtime::TypeRef kBaloonType{"obj_baloon"};
inline const runtime::TypeRef kChainBaseType{"obj_chain_base"};
inline const runtime::TypeRef kPathCollisionBorderType{"obj_path_collision_border"};
inline const runtime::TypeRef kAsteroidType{"obj_asteroid"};
// The boat's cannon: its body and art are all it has; the water war scene fires from it.
inline const runtime::TypeRef kCannonType{"obj_cannon"};

// Registers every entity class of this family under the name that rooms use.
void registerTypes(runtime::TypeRegistry& types);

}  // namespace regolith::mechanisms
