#pragma once
// One entity's own fixtures, as its type describes them, drawn in the canvas's current colour.
#include "engine/render/canvas.h"
#include "engine/runtime/entity.h"

namespace regolith::shapes {

// The outlines of the shapes of the entity's body, as placed and turned now.
void drawOwnFixtures(const runtime::Entity& entity, render::Canvas& canvas);

}  // namespace regolith::shapes
