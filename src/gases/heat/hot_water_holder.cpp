/*
 * Describes two vessel shapes as pairs of side walls and binds a chosen pair to the holders,
 * switching their picture to match.
 */
#include "gases/heat/hot_water_holder.h"

#include "core/globals.h"
#include "gases/gas_types.h"

namespace regolith::gases {

// Points run downward in y, so the flared sides lean inward from x 0 to 110 and from 460 to 364.
const HolderWalls kFlaredWalls{{{{0, 0}, {110, 256}}, false}, {{{364, 256}, {460, 0}}, false}, 0};
const HolderWalls kStraightWalls{{{{0, 0}, {0, 256}}, false}, {{{256, 0}, {256, 256}}, false}, 1};

void bindHolderWalls(runtime::Room& room, const HolderWalls& walls) {
    core::Globals& globals = core::globals(room.game());
    globals.fixture_bind =
        core::bindOutlineToType(room, kHotWaterHolderType, walls.left, core::kGlassMaterial);
    globals.fixture_bind2 =
        core::bindOutlineToType(room, kHotWaterHolderType, walls.right, core::kGlassMaterial);
    // The picture is set apart from the outlines, so frame must agree with them.
    for (runtime::Entity* holder : room.every(kHotWaterHolderType))
        holder->imageIndex = static_cast<float>(walls.frame);
}

}  // namespace regolith::gases
