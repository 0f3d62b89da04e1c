#include "core/outline.h"

namespace regolith::core {

physics::FixtureId bindOutline(runtime::Entity& holder, const Outline& outline,
                               const physics::Material& material) {
    if (!holder.hasBody()) return -1;
    physics::World::FixtureSpec spec;
    spec.kind = physics::World::FixtureSpec::Kind::Chain;
    spec.points = outline.points;
    spec.closed = outline.closed;
    spec.material = material;
    return holder.world().addFixture({holder.body()}, spec);
}

void removeOutline(runtime::Entity& holder, physics::FixtureId id) {
    if (holder.hasBody()) holder.world().removeFixture(holder.body(), id);
}

}  // namespace regolith::core
