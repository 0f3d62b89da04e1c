#pragma once
// What every drawing controller shares: the point list, the pins and anchor that its points
// create, and the red lines that follow a started shape's pins.
#include "core/point_list.h"
#include "engine/runtime/entity.h"

namespace regolith::shapes {

class PointDrawing : public runtime::Entity {
  public:
    core::PointList points;
    int next = 0;              // points placed, and so the next free slot
    double coord_delta = 0.0;  // distance from the previous point at the last press
    double pos_x = 0.0, pos_y = 0.0;

  protected:
    // Empties the list and the game-wide bookkeeping of the drawn shape.
    void resetDrawing();
    // Places a point: the first one with its pin and the shape's anchor, each later one with its
    // pin when it lies more than 10 pixels from the previous point. A full list takes no more.
    // Returns whether the point was placed.
    bool addPoint(double px, double py);
    // Red lines 4 pixels wide from pin to pin, wherever the started shape has moved them.
    void drawPinLines() const;
};

}  // namespace regolith::shapes
