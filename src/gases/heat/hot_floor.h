#pragma once
// obj_hot_floor: the heater of the gas heating scene. A molecule that touches it leaves spinning
// hard, rolling the way it moves, and at the floor's own speed, slower or faster than it came. The
// floor sets rather than adds, so it brings the gas to its own heat and holds it there instead of
// running it away.
#include "engine/runtime/entity.h"

namespace regolith::gases {

inline const runtime::TypeRef kHotFloorType{"obj_hot_floor"};

class HotFloor : public runtime::Entity {
  public:
    static constexpr float kSpin = 3600.0f;       // degrees per second: 10 revolutions
    static constexpr float kLeavingSpeed = 8.0f;  // px/frame

    void onContact(runtime::Entity& other) override;
};

}  // namespace regolith::gases
