#include "mechanisms/props/star.h"

#include "core/globals.h"
#include "core/outline.h"
#include "engine/runtime/room.h"
#include "mechanisms/props/triangle_holder.h"

namespace regolith::mechanisms {

// An id that was never stored, or that a holder does not carry, takes nothing away.
void Star::onControlPress() {
    const core::Globals& g = core::globals(game());
    for (runtime::Entity* holder : room().every(kTriangleHolderType)) {
        core::removeOutline(*holder, g.fixture_bind.id());
        core::removeOutline(*holder, g.fixture_bind1.id());
    }
}

}  // namespace regolith::mechanisms
