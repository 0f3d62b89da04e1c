#pragma once
// The two drive buttons. While one is held every wheel motor of every rover turns at its speed;
// a release anywhere stops them. Each publishes whether it is held, which the exit test reads.
#include "core/controls.h"
#include "core/globals.h"

namespace regolith::rover {

inline const runtime::TypeRef kRightButtonType{"obj_Right"};
inline const runtime::TypeRef kLeftButtonType{"obj_Left"};

class DriveButton : public core::PressableControl {
  public:
    DriveButton(float speed, int core::Globals::*heldFlag) : speed_(speed), heldFlag_(heldFlag) {}

    void onCreate() override;

  protected:
    void onControlPress() override;
    void onControlRelease() override;

  private:
    float speed_;
    int core::Globals::*heldFlag_;
};

// Speeds in radians per second, clockwise positive: +10 rolls the rover to the right.
inline constexpr float kDriveSpeed = 10.0f;

}  // namespace regolith::rover
