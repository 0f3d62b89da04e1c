#include "mechanisms/props/sinking_shot.h"

namespace regolith::mechanisms {

// A shot falling faster than the band is tall can pass it in one frame and is not caught.
void SinkingShot::onStep() {
    if (!(band_.top < y && y < band_.bottom)) return;
    freeze();
    moveTo(x, y + kSinkPerFrame);
}

}  // namespace regolith::mechanisms
