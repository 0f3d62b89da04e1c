#pragma once
// obj_flames: the burner flames that stand for the heat source of the heat scenes. They only
// flicker; a scene takes the heat away by destroying them.
#include "engine/runtime/entity.h"
#include "engine/runtime/room.h"

namespace regolith::gases {

inline const runtime::TypeRef kFlamesType{"obj_flames"};

class Flames : public runtime::Entity {
  public:
    static constexpr float kFlicker = 0.3f;  // animation frames per frame

    void onCreate() override;
};

void putOutFlames(runtime::Room& room);

}  // namespace regolith::gases
