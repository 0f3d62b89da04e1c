#pragma once
// The drawing controller of the level rooms: each press inside the room's bands adds a point,
// every frame each segment is tested against the obstacles, and the shape is drawn in yellow
// while it is being drawn, in red once started.
#include "shapes/drawing/drawing_bands.h"
#include "shapes/drawing/point_drawing.h"

namespace regolith::shapes {

inline const runtime::TypeRef kDrawingControllerType{"obj_any_fixture_cntrl"};
inline const runtime::TypeRef kFixtureFromMouseType{"obj_fixture_from_mouse_cntrl"};

class AnyFixtureCntrl : public PointDrawing {
  public:
    double y_min = 0, y_max = 0, y_min1 = 0, y_max1 = 0;
    double next_x = 0, next_y = 20;  // where the first dash of a band border begins and ends
    double x_path = 0, y_path = 0, x_path1 = 0, y_path1 = 0, x_path2 = 0, y_path2 = 0, x_path3 = 0,
           y_path3 = 0;

    void onCreate() override;
    void onGlobalPress() override;
    void onDraw() override;

  private:
    void setBands(const Band& first, const Band& second);
    void followPaths(const PathRoles& roles, double px);
    bool insideBands(double py) const;
    void drawDrawingShape();
    void drawBandBorders() const;

    RoomBands roomBands_;
};

// Placed by a level room: makes the drawing controller and publishes it in fixture_100.
class FixtureFromMouseCntrl : public runtime::Entity {
  public:
    void onCreate() override;
};

}  // namespace regolith::shapes
