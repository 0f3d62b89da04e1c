#include "level/level_types.h"

namespace regolith::level {

void registerTypes(runtime::TypeRegistry& /*types*/) {}

}  // namespace regolith::level
