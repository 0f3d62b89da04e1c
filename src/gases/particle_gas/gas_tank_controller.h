#pragma once
// obj_gas_tank_cntrl: 201 gas particles shot into the tank, at 1000 px/s into region B, one every
// two frames; the tank's gate opens at frame 700 and the gas spreads out into region A. Live counts
// and 50-frame snapshots of both regions; the first particle is drawn again in red to be followed.
#include "core/tank/tank_count_scene.h"

namespace regolith::gases {

inline const runtime::TypeRef kGasTankControllerType{"obj_gas_tank_cntrl"};

class GasTankController : public core::TankCountScene {
  public:
    GasTankController();

    void onDraw() override;
};

}  // namespace regolith::gases
