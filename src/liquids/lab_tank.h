#pragma once
// obj_lab_tank: an open glass tank that the room sizes. Its origin is the middle of the inside of
// its floor; the custom properties "width" and "height" give the inside (pixels), "lid" closes its
// top. The walls are static boxes 16 pixels thick, so that no particle pushed against them by a
// whole tank of liquid can cross them in one step.
#include "engine/runtime/entity.h"

namespace regolith::liquids {

inline const runtime::TypeRef kLabTankType{"obj_lab_tank"};

class LabTank : public runtime::Entity {
  public:
    static constexpr float kWall = 16.0f;

    void onCreate() override;
    void onDraw() override;

    float innerWidth() const { return width_; }
    float innerHeight() const { return height_; }
    bool hasLid() const { return lid_; }
    // Strictly inside the glass, lid or no lid.
    bool holds(physics::Vec2 p) const;

  private:
    void addWall(float left, float top, float right, float bottom);

    float width_ = 512.0f;
    float height_ = 256.0f;
    bool lid_ = false;
};

}  // namespace regolith::liquids
