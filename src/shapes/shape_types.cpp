#include "shapes/shape_types.h"

namespace regolith::shapes {

void registerTypes(runtime::TypeRegistry& /*types*/) {}

}  // namespace regolith::shapes
