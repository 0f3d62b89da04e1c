#pragma once
// obj_light_ball: hangs where the room puts it until it is pressed, then falls and rolls like any
// body, for good.
#include "engine/runtime/entity.h"

namespace regolith::mechanisms {

inline const runtime::TypeRef kLightBallType{"obj_light_ball"};

class LightBall : public runtime::Entity {
  public:
    void onCreate() override { freeze(); }
    void onPress() override { unfreeze(); }
};

}  // namespace regolith::mechanisms
