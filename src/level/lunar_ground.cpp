#include "level/lunar_ground.h"

#include "engine/runtime/assets.h"

namespace regolith::level {

namespace {
// Deep enough that a slab turned by a steep ramp still fills the field below its edge.
constexpr float kSlabDepth = 900.0f;
constexpr float kSlabFriction = 1.0f;
}  // namespace

void LunarGround::onCreate() {
    const float length =
        numberProperty("length", sprite() != nullptr ? sprite()->width : 1024.0f, platform::limits::kSize);
    if (sprite() != nullptr) xscale = length / sprite()->width;
    if (!hasBody()) return;
    physics::World::FixtureSpec slab;
    slab.kind = physics::World::FixtureSpec::Kind::Polygon;
    slab.points = {
        {-length / 2, 0.0f}, {length / 2, 0.0f}, {length / 2, kSlabDepth}, {-length / 2, kSlabDepth}};
    slab.material.friction = kSlabFriction;
    world().addFixture({body()}, slab);
}

}  // namespace regolith::level
