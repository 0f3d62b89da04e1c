#pragma once
// The values that game variables hold when they hold nothing.
#include <cstdint>

namespace regolith::core {

// A joint variable without a joint.
constexpr int kNoJoint = -5;
// The result of a line test that met no entity.
constexpr std::int64_t kNoEntity = -4;

}  // namespace regolith::core
