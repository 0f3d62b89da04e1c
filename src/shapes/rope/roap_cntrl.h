#pragma once
// The rope room's drawing bench: points anywhere below y = 180, no crossing test, the physics
// debug view and readouts of the pointer, the frame rate and the last strip's angle.
#include "core/controls.h"
#include "shapes/drawing/point_drawing.h"

namespace regolith::shapes {

inline const runtime::TypeRef kRoapCntrlType{"obj_roap_cntrl"};
inline const runtime::TypeRef kCreateRoapType{"obj_create_roap"};

class RoapCntrl : public PointDrawing {
  public:
    void onCreate() override;
    void onGlobalPress() override;
    void onDraw() override;

  private:
    void drawReadouts();
    void drawPoints() const;
};

// The bench's start control: no one-time guard and no crossing check, so every press welds the
// pins once more and lays another set of light strips.
class CreateRoap : public core::PressableControl {
  public:
    double deltaX = 0.0, deltaY = 0.0;

    void onCreate() override;

  protected:
    void onControlPress() override;
};

}  // namespace regolith::shapes
