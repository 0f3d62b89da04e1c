#pragma once
// Outlines: static chains of literal points that a holder entity carries, in the holder's own
// coordinates. Scenes keep the returned id in one of the fixture_bind variables so that they can
// take the outline away again.
#include <string_view>
#include <vector>

#include "engine/physics/body_spec.h"
#include "engine/physics/world.h"
#include "engine/runtime/entity.h"
#include "engine/runtime/room.h"

namespace regolith::core {

// What a liquid or a gas feels along a vessel's glass: the material of every holder's outlines.
inline constexpr physics::Material kGlassMaterial{
    .density = 0.5f, .friction = 0.5f, .restitution = 0.1f, .linearDamping = 0.1f, .angularDamping = 0.1f};

struct Outline {
    std::vector<physics::Vec2> points;  // in the holder's own pixel coordinates
    bool closed = false;
};

// Binds the outline as one chain fixture to the holder's body; an invalid id when the holder has
// no body.
physics::FixtureId bindOutline(runtime::Entity& holder, const Outline& outline,
                               const physics::Material& material);

// Binds the outline to every live entity of the holder type that has a body, each its own copy at
// the same local coordinates, under one id; an invalid id when none has a body.
physics::FixtureId bindOutlineToType(runtime::Room& room, const runtime::TypeRef& holderType,
                                     const Outline& outline, const physics::Material& material);

// Takes a bound outline off its holder again.
void removeOutline(runtime::Entity& holder, physics::FixtureId id);

}  // namespace regolith::core
