#pragma once
// The texts of the level flow, in the level game's font.
#include "engine/runtime/entity.h"

namespace regolith::level {

inline const runtime::TypeRef kLevelDrawType{"obj_level_draw"};
inline const runtime::TypeRef kLastRoomType{"obj_last_room"};

// obj_level_draw: the room's position in the room order, which is its level number.
class LevelDraw : public runtime::Entity {
  public:
    void onDraw() override;
};

// obj_last_room: the congratulation after the last level.
class LastRoom : public runtime::Entity {
  public:
    void onDraw() override;
};

}  // namespace regolith::level
