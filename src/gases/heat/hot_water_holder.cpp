#include "gases/heat/hot_water_holder.h"

#include "core/globals.h"
#include "gases/gas_types.h"

namespace regolith::gases {

const HolderWalls kFlaredWalls{{{{0, 0}, {110, 256}}, false}, {{{364, 256}, {460, 0}}, false}, 0};
const HolderWalls kStraightWalls{{{{0, 0}, {0, 256}}, false}, {{{256, 0}, {256, 256}}, false}, 1};

void bindHolderWalls(runtime::Room& room, const HolderWalls& walls) {
    const physics::Material glass{.density = 0.5f,
                                  .friction = 0.5f,
                                  .restitution = 0.1f,
                                  .linearDamping = 0.1f,
                                  .angularDamping = 0.1f};
    core::Globals& globals = core::globals(room.game());
    globals.fixture_bind = core::bindOutlineToType(room, kHotWaterHolderType, walls.left, glass);
    globals.fixture_bind2 = core::bindOutlineToType(room, kHotWaterHolderType, walls.right, glass);
    for (runtime::Entity* holder : room.every(kHotWaterHolderType))
        holder->imageIndex = static_cast<float>(walls.frame);
}

}  // namespace regolith::gases
