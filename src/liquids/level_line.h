#pragma once
// The lab scenes mark the top of the water, once the pouring is done, with a line 2 pixels wide at
// full alpha, across the room unless a scene gives it a span of its own.
#include "engine/render/canvas.h"

namespace regolith::liquids {

void drawLevelLine(render::Canvas& canvas, float y, render::Rgb colour, float fromX = 0.0f,
                   float toX = 1024.0f);

}  // namespace regolith::liquids
