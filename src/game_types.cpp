#include "game_types.h"

#include "core/globals.h"
#include "gases/gas_types.h"
#include "level/level_types.h"
#include "liquids/liquid_types.h"
#include "mechanisms/mechanism_types.h"
#include "rover/rover_types.h"
#include "shapes/shape_types.h"

namespace regolith {

app::GameHooks gameHooks() {
    app::GameHooks hooks;
    hooks.registerTypes = [](runtime::TypeRegistry& types) {
        level::registerTypes(types);
        rover::registerTypes(types);
        shapes::registerTypes(types);
        mechanisms::registerTypes(types);
        liquids::registerTypes(types);
        gases::registerTypes(types);
    };
    hooks.makeState = [] { return std::make_unique<core::Globals>(); };
    return hooks;
}

}  // namespace regolith
