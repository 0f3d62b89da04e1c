#include "liquids/liquid_types.h"

namespace regolith::liquids {

void registerTypes(runtime::TypeRegistry& /*types*/) {}

}  // namespace regolith::liquids
