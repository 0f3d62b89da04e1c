#pragma once
// The on-screen controls of the pace, small, at the top of the field, and the
// indicator beside them while the room is paused or slowed. They belong to the program, not to the
// room: they take their presses before the room sees them and are drawn on the overlay.
#include <optional>

#include "engine/runtime/instruments/pace.h"

namespace regolith::render {
class Canvas;
}

namespace regolith::runtime {

enum class PaceButton { Pause, Step, Half, Quarter };

// The button under a point of the field, if any.
std::optional<PaceButton> paceButtonAt(float x, float y);

// `pressed` shows that button in its pressed state.
void drawPaceBar(render::Canvas& canvas, const Pace& pace, std::optional<PaceButton> pressed);

}  // namespace regolith::runtime
