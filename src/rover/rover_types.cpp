#include "rover/rover_types.h"

namespace regolith::rover {

void registerTypes(runtime::TypeRegistry& /*types*/) {}

}  // namespace regolith::rover
