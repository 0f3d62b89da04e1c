#pragma once
// Arrow controls that step through the room order without touching the saved progress or the
// rover's entry side.
#include "core/controls.h"

namespace regolith::level {

class ArrowNextRoom : public core::PressableControl {
  protected:
    void onControlPress() override;
};

class ArrowPrevRoom : public core::PressableControl {
  protected:
    void onControlPress() override;
};

}  // namespace regolith::level
