#pragma once
// The glass of the lab vessels: open chains bound to every entity of a holder type, their ids kept in
// the shared fixture_bind variables so that a scene can take an outline away again.
#include <span>
#include <vector>

#include "engine/physics/units.h"
#include "engine/runtime/room.h"

namespace regolith::liquids {

using OutlinePoints = std::vector<physics::Vec2>;

// Binds the outlines in order and keeps their ids in fixture_bind, fixture_bind1, … (five at most).
void bindVesselOutlines(runtime::Room& room, const runtime::TypeRef& holderType,
                        std::span<const OutlinePoints> outlines);

}  // namespace regolith::liquids
