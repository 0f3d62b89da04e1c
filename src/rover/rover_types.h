#pragma once
#include "engine/runtime/type_registry.h"

namespace regolith::rover {

// The rover's parts that have no class: the hull builds them and they only ride along.
inline const runtime::TypeRef kWheelCoverType{"obj_wheel_coverage"};
inline const runtime::TypeRef kWheelType{"obj_luno_wheel1"};
inline const runtime::TypeRef kSolarPanelType{"obj_sun_battery"};

// Registers every entity class of this family under the name that rooms use.
void registerTypes(runtime::TypeRegistry& types);

}  // namespace regolith::rover
