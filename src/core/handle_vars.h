#pragma once
// Game variables that keep a physics handle: the joint fields of entities and the fixture_bind
// variables. Inside, they hold a typed handle, so a joint variable takes only joints; outside, where
// the game's rules and the dump read them as numbers, an empty one reads its no-joint mark.
#include <cstdint>

#include "core/marks.h"
#include "engine/physics/handles.h"

namespace regolith::core {

template <class Id, int EmptyMark>
class HandleVar {
  public:
    constexpr HandleVar() = default;
    // What the world made goes straight in; an invalid handle leaves the variable empty.
    constexpr HandleVar(Id id) : id_(id) {}

    constexpr Id id() const { return id_; }
    constexpr bool empty() const { return !id_.valid(); }
    constexpr void clear() { id_ = Id{}; }
    // The number the game shows: the handle's own, or the mark when empty.
    constexpr std::int32_t value() const { return empty() ? EmptyMark : id_.index(); }

  private:
    Id id_;
};

// A joint field; -5 when it holds no joint.
using JointVar = HandleVar<physics::JointId, kNoJoint>;
// A joint field of the crystals or the lift; -1 when it holds no joint.
using JointVarOfCrystalsAndLift = HandleVar<physics::JointId, kNoJointOfCrystalsAndLift>;
// A fixture_bind variable; -1 until something is bound.
using FixtureVar = HandleVar<physics::FixtureId, kNoFixture>;

}  // namespace regolith::core
