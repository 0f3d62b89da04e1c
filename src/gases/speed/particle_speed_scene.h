#pragma once
// obj_particle_V_cntrl: the speed histogram of a single powder particle of the particle fluid,
// bouncing among pendulums that freeze at frame 300. Speeds are the fluid's own, pixels per second.
#include <vector>

#include "engine/runtime/entity.h"
#include "gases/speed/speed_distribution.h"

namespace regolith::gases {

inline const runtime::TypeRef kParticleSpeedSceneType{"obj_particle_V_cntrl"};

class ParticleSpeedScene : public runtime::Entity {
  public:
    static constexpr int kBins = 10;
    static constexpr int kSampleTimer = 1;
    static constexpr int kFirstFlip = 20;
    static constexpr int kFlipPeriod = 10;
    static constexpr int kFreezeTimer = 3;
    static constexpr int kFreezeFrame = 300;
    static constexpr float kStartSpeed = 100.0f;  // px/s, each axis

    ParticleSpeedScene() : dist(kBins) {}

    void onCreate() override;
    void onTimer(int timer) override;
    void onDraw() override;

    SpeedDistribution dist;
    int particle = -1;
    int base_part_count = 0;

  private:
    void measure();
    void drawParticle();
    void drawReadouts();
};

}  // namespace regolith::gases
