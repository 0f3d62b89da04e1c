#pragma once
// obj_capturer_close: the claw button. Each press swings the crane's claws the other way: apart
// from frame 0, back together from frame 1. It keeps its frame until the next press, so that it
// shows whether the claws stand open.
#include "engine/runtime/entity.h"

namespace regolith::mechanisms {

inline const runtime::TypeRef kCapturerCloseType{"obj_capturer_close"};

class ClawButton : public runtime::Entity {
  public:
    void onCreate() override;
    void onPress() override;
};

}  // namespace regolith::mechanisms
