#pragma once
// Arrow controls that step through the room order without touching the saved progress or the
// rover's entry side.
#include "core/controls.h"

namespace regolith::level {

inline const runtime::TypeRef kArrowNextRoomType{"obj_arrow_next_room"};
inline const runtime::TypeRef kArrowPrevRoomType{"obj_arrow_prev_room"};

class ArrowNextRoom : public core::PressableControl {
  protected:
    void onControlPress() override;
};

class ArrowPrevRoom : public core::PressableControl {
  protected:
    void onControlPress() override;
};

}  // namespace regolith::level
