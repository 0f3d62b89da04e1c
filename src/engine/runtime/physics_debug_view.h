#pragma once
// The physics world's debug drawing on the canvas: fixture outlines coloured by body kind, joints
// and centres of mass, in room pixels, over whatever the room has drawn.
#include "engine/physics/debug_draw.h"

namespace regolith::render {
class Canvas;
}
namespace regolith::physics {
class World;
}

namespace regolith::runtime {

void drawPhysicsDebugView(const physics::World& world, render::Canvas& canvas,
                          unsigned layers = physics::kDrawShapes | physics::kDrawJoints);

}  // namespace regolith::runtime
