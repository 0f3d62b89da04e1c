#pragma once
// The values that game variables hold when they hold nothing.
#include <cstdint>

namespace regolith::core {

// A joint variable without a joint.
constexpr int kNoJoint = -5;
// The same for the joint variables of the crystals and the lift, which mark it with -1.
constexpr int kNoJointOfCrystalsAndLift = -1;
// A fixture_bind variable before anything was bound.
constexpr int kNoFixture = -1;
// The result of a line test that met no entity.
constexpr std::int64_t kNoEntity = -4;

}  // namespace regolith::core
