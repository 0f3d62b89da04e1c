#pragma once
// obj_water_tank_cntrl: a rounded tank filled from inside, one particle a frame, 601 in all. Live
// counts of the water left of the tank's neck (region A) and inside the tank (B), snapshots every 50
// frames; at frame 1000 the gate opens and the water runs out through the neck.
#include <memory>

#include "core/tank/tank_count_scene.h"
#include "liquids/render/water_renderer.h"

namespace regolith::liquids {

inline const runtime::TypeRef kWaterTankControllerType{"obj_water_tank_cntrl"};

class WaterTankController : public core::TankCountScene {
  public:
    WaterTankController();

    void onCreate() override;
    void onDraw() override;

  private:
    std::unique_ptr<WaterRenderer> water_;
};

}  // namespace regolith::liquids
