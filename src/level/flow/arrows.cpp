#include "level/flow/arrows.h"

#include "engine/runtime/game.h"

namespace regolith::level {

// The game itself refuses to step past either end of the order.
void ArrowNextRoom::onControlPress() {
    game().gotoNext();
}

void ArrowPrevRoom::onControlPress() {
    game().gotoPrevious();
}

}  // namespace regolith::level
