#pragma once
// obj_star: pressed, it takes the two most recently bound outlines off every triangle holder. In
// the viscous-liquid scene the first of them is the triangle, which then lets the liquid through.
#include "core/controls.h"

namespace regolith::mechanisms {

inline const runtime::TypeRef kStarType{"obj_star"};

class Star : public core::PressableControl {
  protected:
    void onControlPress() override;
};

}  // namespace regolith::mechanisms
