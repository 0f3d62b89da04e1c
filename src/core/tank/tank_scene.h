#pragma once
// What the three tank scenes share: the tank's outlines on the tank holder, an emitter that makes a
// particle every few frames until one more than max_water_drops are out, the gate that opens on a
// frame, and a sampling timer that fires on frame 1 and then at a fixed period.
#include <vector>

#include "core/tank/tank_holder.h"
#include "engine/fluid/particle_types.h"
#include "engine/runtime/entity.h"
#include "engine/runtime/room.h"

namespace regolith::core {

struct TankSceneSetup {
    TankLowerWall lowerWall;
    fluid::FieldSettings field;
    fluid::ParticleDef particle;  // every emitted particle, where it starts and how fast
    int emitEvery;                // frames from one particle to the next
    int maxWaterDrops;
    int gateFrame;
    int sampleEvery;
};

class TankScene : public runtime::Entity {
  public:
    static constexpr int kEmitTimer = 0;
    static constexpr int kGateTimer = 2;
    static constexpr int kSampleTimer = 3;

    explicit TankScene(const TankSceneSetup& setup);

    void onCreate() override;
    void onTimer(int timer) override;

    int max_water_drops;
    int iCnt = 0;
    std::vector<int> pid;  // emitted particles, in emission order
    int jar_closed = 1;    // 1 while the gate is in place

  protected:
    // The sampling timer's work: snapshots or averages.
    virtual void sample() = 0;

    // Every emitted particle that still exists, in emission order, as visit(index, x, y).
    template <class Visit>
    void forEachEmitted(Visit&& visit) const {
        const fluid::ParticleSystem& particles = room().particles();
        for (std::size_t i = 0; i < pid.size(); ++i) {
            if (!particles.exists(pid[i])) continue;
            const fluid::ParticleState p = particles.particle(pid[i]);
            visit(i, p.x, p.y);
        }
    }

  private:
    void emit();
    void openGate();

    TankSceneSetup setup_;
};

}  // namespace regolith::core
