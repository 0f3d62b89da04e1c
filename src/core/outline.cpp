/*
 * Turns an outline into a chain fixture on one holder's body, or on those of a whole type, and
 * takes it off again. Both ways of binding gather bodies first and meet in bindChain.
 */
#include "core/outline.h"

namespace regolith::core {

namespace {

physics::FixtureId bindChain(physics::World& world, const std::vector<physics::BodyId>& bodies,
                             const Outline& outline, const physics::Material& material) {
    // With no body to carry the chain, the world is left untouched.
    if (bodies.empty()) return {};
    physics::World::FixtureSpec desc;
    desc.kind = physics::World::FixtureSpec::Kind::Chain;
    desc.points = outline.points;
    desc.closed = outline.closed;
    desc.material = material;
    return world.addFixture(bodies, desc);
}

}  // namespace

physics::FixtureId bindOutline(runtime::Entity& holder, const Outline& outline,
                               const physics::Material& material) {
    if (!holder.hasBody()) return {};
    return bindChain(holder.world(), {holder.body()}, outline, material);
}

physics::FixtureId bindOutlineToType(runtime::Room& room, const runtime::TypeRef& holderType,
                                     const Outline& outline, const physics::Material& material) {
    std::vector<physics::BodyId> bodies;
    // Bodies are collected first so that a single addFixture call yields one id for them all.
    for (const runtime::Entity* holder : room.every(holderType))
        if (holder->hasBody()) bodies.push_back(holder->body());
    return bindChain(room.world(), bodies, outline, material);
}

void removeOutline(runtime::Entity& holder, physics::FixtureId id) {
    // Names this holder's body only, though an id from bindOutlineToType can cover several.
    if (holder.hasBody()) holder.world().removeFixture(holder.body(), id);
}

}  // namespace regolith::core
