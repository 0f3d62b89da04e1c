#pragma once
// The controls of the lab's ways: "Lab" in every level room and the title room, the return to the
// index in every lab scene (both also by the L key, so a key reaches the index from anywhere),
// and, in the index, the way back to the saved level.
#include "core/controls.h"

namespace regolith::lab {

inline const runtime::TypeRef kLabButtonType{"obj_lab_button"};
inline const runtime::TypeRef kLabReturnType{"obj_lab_return"};
inline const runtime::TypeRef kLabToLevelType{"obj_lab_to_level"};

inline constexpr const char* kLabKey = "l";

class OpenLabIndex : public core::PressableControl {
  public:
    void onKeyPress(std::string_view key) override;

  protected:
    void onControlPress() override;
};

class BackToSavedLevel : public core::PressableControl {
  protected:
    void onControlPress() override;
};

}  // namespace regolith::lab
