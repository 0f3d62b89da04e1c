#pragma once
// The tank scenes that count particles in two fixed regions, left of the tank's neck (A) and inside
// the tank (B): live counts, snapshots of them on the sampling timer, the readouts, a red marker
// while the gate is shut, and the regions' outlines. The water tank and the gas tank.
#include <vector>

#include "core/tank/count_region.h"
#include "core/tank/tank_scene.h"

namespace regolith::core {

inline constexpr CountRegion kTankRegionA{115, 280, 315, 480};
inline constexpr CountRegion kTankRegionB{670, 280, 870, 480};

class TankCountScene : public TankScene {
  public:
    using TankScene::TankScene;

    std::vector<int> color_id, color_id1;   // per emitted particle: 1 while counted in A, in B
    int cnt = 0, cnt1 = 0;                  // live counts in A and B
    int cnt_average = 0, cnt_average1 = 0;  // their snapshots

  protected:
    void sample() override;

    // Brings both live counts up to date with the emitted particle `index` at (x, y).
    void count(std::size_t index, float x, float y);
    // The readouts, the gate marker while the gate is shut and the regions' outlines, over the
    // scene's particles.
    void drawCountsAndGate();
};

}  // namespace regolith::core
