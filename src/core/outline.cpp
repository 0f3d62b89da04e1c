#include "core/outline.h"

namespace regolith::core {

physics::FixtureId bindOutline(runtime::Entity& holder, const Outline& outline,
                               const physics::Material& material) {
    if (!holder.hasBody()) return -1;
    physics::World::FixtureSpec desc;
    desc.kind = physics::World::FixtureSpec::Kind::Chain;
    desc.points = outline.points;
    desc.closed = outline.closed;
    desc.material = material;
    return holder.world().addFixture({holder.body()}, desc);
}

void removeOutline(runtime::Entity& holder, physics::FixtureId id) {
    if (holder.hasBody()) holder.world().removeFixture(holder.body(), id);
}

}  // namespace regolith::core
