/*
 * Starts the flames flickering, and destroys all of a room's flames on request.
 */
#include "gases/heat/flames.h"

namespace regolith::gases {

void Flames::onCreate() {
    imageSpeed = kFlicker;
}

void putOutFlames(runtime::Room& room) {
    for (runtime::Entity* flames : room.every(kFlamesType)) flames->destroy();
}

}  // namespace regolith::gases
