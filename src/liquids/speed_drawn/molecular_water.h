#pragma once
// obj_water_molecular_cntrl: water as 200 large particles drawn as spinning molecules, each turning
// its own way, 30 degrees a frame and twice that from frame 500, as if the water were heated.
#include <vector>

#include "engine/runtime/entity.h"
#include "liquids/particle_grid.h"
#include "liquids/particle_watch.h"

namespace regolith::liquids {

inline const runtime::TypeRef kWaterMolecularType{"obj_water_molecular_cntrl"};

class MolecularWater : public runtime::Entity {
  public:
    static constexpr int kColumns = 20;
    static constexpr int kRows = 10;
    static constexpr int kFasterTimer = 0;
    static constexpr int kFasterFrame = 500;
    static constexpr float kSlowSpin = 30.0f;  // degrees a frame
    static constexpr float kFastSpin = 60.0f;

    void onCreate() override;
    void onTimer(int timer) override;
    void onDraw() override;

    ParticleGrid pid{kColumns, kRows, {26.0f, 26.0f}};
    ParticleWatch watch;
    std::vector<float> angles;  // degrees counterclockwise
    std::vector<int> dirs;      // +1 or -1
    float rot_speed = kSlowSpin;
    int base_part_count = 0;
    int cnt_density = 0;

  private:
    void drawReadouts();
};

}  // namespace regolith::liquids
