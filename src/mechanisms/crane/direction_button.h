#pragma once
// obj_dir_button: one of the crane's four direction buttons. It drives the carriage from a press
// on it until the pointer is released anywhere; which way it drives it learns by comparing itself
// with the crane controller's ib_u, ib_d, ib_r and ib_l.
#include "core/controls.h"

namespace regolith::mechanisms {

inline const runtime::TypeRef kDirButtonType{"obj_dir_button"};

class DirectionButton : public core::PressableControl {
  public:
    int dir_pressed = 0;

    void onCreate() override;

  protected:
    void onControlPress() override;
    void onControlRelease() override;
};

}  // namespace regolith::mechanisms
