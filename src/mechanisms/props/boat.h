#pragma once
// obj_boat: a boat that carries a cannon (obj_cannon) on a locked hinge and, from frame 100, is
// pushed to the right for as long as the room lasts.
#include "core/handle_vars.h"
#include "engine/runtime/entity.h"

namespace regolith::mechanisms {

inline const runtime::TypeRef kBoatType{"obj_boat"};

class Boat : public runtime::Entity {
  public:
    static constexpr int kSailTimer = 0;
    static constexpr int kSailAfter = 100;  // frames
    static constexpr float kCannonAbove = 40.0f;
    static constexpr float kCannonTilt = -25.0f;             // degrees clockwise: turned up to the left
    static constexpr physics::Vec2 kSailForce{10.0f, 0.0f};  // newtons, for one step

    void onCreate() override;
    void onTimer(int timer) override;
    void onStep() override;

    int start_move = 0;
    runtime::EntityId i1 = 0;  // the cannon
    core::JointVar cannonJoint;

  private:
    void mountCannon();
};

}  // namespace regolith::mechanisms
