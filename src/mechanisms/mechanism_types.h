#pragma once
#include "engine/runtime/type_registry.h"

namespace regolith::mechanisms {

// Registers every entity class of this family under the name that rooms use.
void registerTypes(runtime::TypeRegistry& types);

}  // namespace regolith::mechanisms
