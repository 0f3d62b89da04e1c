#pragma once
// The bodies of a drawn shape: the anchor obj_point at the first point, which carries the strips,
// and a pin obj_phy_point at every point. Both wait frozen until a start control sets them free.
#include "engine/physics/world.h"
#include "engine/runtime/entity.h"

namespace regolith::shapes {

inline const runtime::TypeRef kAnchorType{"obj_point"};
inline const runtime::TypeRef kPinType{"obj_phy_point"};

class ShapeAnchor : public runtime::Entity {
  public:
    void onCreate() override;
};

// Holds the pin fast to the anchor: a revolute joint at the pin with its angle locked at 0.
physics::JointId weldPin(runtime::Entity& anchor, runtime::Entity& pin);

}  // namespace regolith::shapes
