#include "gases/gas_types.h"

namespace regolith::gases {

void registerTypes(runtime::TypeRegistry& /*types*/) {}

}  // namespace regolith::gases
