#pragma once
// On-screen controls. Every control type derives from obj_control in the type manifest, so that
// a press on a control is never also taken as a point of a drawing.
#include "engine/physics/units.h"
#include "engine/runtime/entity.h"
#include "engine/runtime/room.h"

namespace regolith::core {

inline const runtime::TypeRef kControlType{"obj_control"};

// Whether a control's sprite lies under the point.
bool controlAt(const runtime::Room& room, physics::Vec2 point);

// A control that shows frame 1 from a press on it until the pointer is released anywhere.
// Derived controls act in onControlPress and onControlRelease.
class PressableControl : public runtime::Entity {
  public:
    void onCreate() override;
    void onPress() override;
    void onGlobalRelease() override;

  protected:
    virtual void onControlPress() {}
    // Runs on every release, wherever the press was.
    virtual void onControlRelease() {}
};

}  // namespace regolith::core
