#pragma once
// A stream of small particles shot from one point near the top, one every second frame, its launch
// direction flipping between left and right every 100 frames. Each particle is drawn white on a
// frame on which its motion changed sharply, else faint cyan. obj_cntrl_water_real pours water this
// way; obj_cntrl_gas shoots a particle gas, faster and more damped, and downwards as well.
#include <vector>

#include "engine/fluid/particle_types.h"
#include "engine/runtime/entity.h"
#include "liquids/particle_watch.h"

namespace regolith::liquids {

inline const runtime::TypeRef kWaterRealType{"obj_cntrl_water_real"};
inline const runtime::TypeRef kParticleGasType{"obj_cntrl_gas"};

struct StreamSetup {
    fluid::FieldSettings field;
    float launchSpeed = 0.0f;  // px/s along x, its sign flipping with the swing
    float downSpeed = 0.0f;    // px/s along y
    float changedAlpha = 1.0f;
    bool showsCounts = false;  // the three particle counts, else the number released
};

extern const StreamSetup kWaterStream;
extern const StreamSetup kGasStream;

class SwingingStream : public runtime::Entity {
  public:
    static constexpr int kEmitTimer = 0;
    static constexpr int kSwingTimer = 1;
    static constexpr int kEmitEvery = 2;     // frames
    static constexpr int kSwingEvery = 100;  // frames
    static constexpr float kSharpChange = 5.0f;
    static constexpr Vec2 kSpout{550.0f, 30.0f};

    explicit SwingingStream(const StreamSetup& setup) : setup_(setup) {}
    void onCreate() override;
    void onTimer(int timer) override;
    void onDraw() override;

    const StreamSetup& setup() const { return setup_; }

    int max_water_drops = 600;
    int iCnt = 0;
    float xv = 0.0f;
    std::vector<int> pid;  // released particles, in order
    ParticleWatch watch;
    int base_part_count = 0;

  private:
    void release();
    void drawReadouts();

    const StreamSetup& setup_;
};

}  // namespace regolith::liquids
