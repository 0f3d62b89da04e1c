#pragma once
// The drip emitters of the caves.
#include <vector>

#include "mechanisms/cave_liquids/cave_liquid.h"

namespace regolith::mechanisms {

// obj_cave_drop_cntrl and obj_cave_well_cntrl: one drop from the spout every period, 1001 in all.
struct DripSpout {
    physics::Vec2 at;
    int period;  // frames
};

class DripEmitter : public CaveLiquidController {
  public:
    DripEmitter(const CaveLiquid& liquid, const DripSpout& spout)
        : CaveLiquidController(liquid), x2(spout.at.x), y2(spout.at.y), period_(spout.period) {}

    int max_water_drops = 1000;
    int iCnt = 0;
    std::vector<int> pid;  // the drops, in the order made
    double x2, y2;         // the spout

    void onCreate() override;
    void onTimer(int timer) override;
    void onDraw() override;

  private:
    int period_;
};

extern const DripSpout kCaveDropSpout;
extern const DripSpout kCaveWellSpout;

}  // namespace regolith::mechanisms
