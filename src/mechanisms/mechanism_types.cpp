#include "mechanisms/mechanism_types.h"

namespace regolith::mechanisms {

void registerTypes(runtime::TypeRegistry& /*types*/) {}

}  // namespace regolith::mechanisms
