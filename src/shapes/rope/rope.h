#pragma once
// Ropes of the rope room: every obj_pin1 there hangs 31 links, one pixel apart, each joined to
// the one above by a stiff, fully damped spring.
#include "core/handle_vars.h"
#include "engine/content/room_map.h"
#include "engine/physics/world.h"
#include "engine/runtime/entity.h"

namespace regolith::shapes {

inline constexpr int kRopeLinks = 31;

inline const runtime::TypeRef kPin1Type{"obj_pin1"};
inline const runtime::TypeRef kRopeLinkType{"obj_rope"};

// Whether the room's obj_pin1 pins hang ropes: its map property pins_hang_ropes, false when absent.
bool pinsHangRopes(const content::RoomMap& map);

// obj_pin1: a small static pin. Other rooms make hidden ones as fixed ends of their joints; only
// in the rope room does it hang a rope.
class Pin1 : public runtime::Entity {
  public:
    float offset_y = 0.0f;
    runtime::EntityId host = 0, next_rope = 0, last_rope = 0;
    core::JointVar attach, link;

    void onCreate() override;
};

// obj_rope: one link, drawn as a red line to the link or pin it hangs from.
class RopeLink : public runtime::Entity {
  public:
    runtime::EntityId parent = -1;  // -1: hangs from nothing

    void onCreate() override;
    void onDraw() override;
};

}  // namespace regolith::shapes
