#pragma once
// Measuring aids for the Archimedes rooms: two marker lines set with the right and middle buttons
// (with the physics debug view under them), and a button that counts the water between the markers.
#include "core/controls.h"
#include "engine/runtime/entity.h"

namespace regolith::liquids {

inline const runtime::TypeRef kMarkerLinesType{"obj_draw_line"};
inline const runtime::TypeRef kCountButtonType{"obj_count"};

class MarkerLines : public runtime::Entity {
  public:
    void onGlobalRightPress() override { rightPressed_ = true; }
    void onGlobalMiddlePress() override { middlePressed_ = true; }
    void onDraw() override;

    float coord_y = 0;   // red marker
    float coord_y1 = 0;  // blue marker

  private:
    bool rightPressed_ = false;
    bool middlePressed_ = false;
};

// obj_count
class CountButton : public core::PressableControl {
  protected:
    void onControlPress() override;
};

}  // namespace regolith::liquids
