#pragma once
// obj_replay: the replay control and the level controller in one. One frame after the room
// starts it places the level readout and the rover; every frame it watches the rover leave the
// field and opens the next or previous room; Backspace saves the progress and quits.
#include "core/controls.h"

namespace regolith::level {

inline const runtime::TypeRef kReplayType{"obj_replay"};

class Replay : public core::PressableControl {
  public:
    runtime::EntityId i1 = 0;  // the rover it made

    void onCreate() override;
    void onTimer(int timer) override;
    void onStep() override;
    void onKeyPress(std::string_view key) override;

  protected:
    void onControlPress() override;
};

// The rover has left the field when its origin is past these x.
inline constexpr float kRightExitX = 1124.0f;
inline constexpr float kLeftExitX = -100.0f;

}  // namespace regolith::level
