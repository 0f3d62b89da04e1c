#pragma once
// The heat scenes whose solids are molecules pinned by motorised joints: a hot molecule's joint
// turns faster and the molecule shows another frame.
#include "engine/runtime/entity.h"
#include "gases/heat/heating_front.h"
#include "gases/heat/two_solid_schedule.h"
#include "gases/solids/molecule_lattice.h"

namespace regolith::gases {

// obj_hard_hard_no_particles_cntrl: a solid over flames, on the two-solid schedule. Once the heat
// starts the front climbs through the solid until it meets the middle line; then a second, cold
// solid comes down on the first. From then the heat passes upward:
// the middle line sinks through the lower solid, whose molecules above it turn warm, while the
// front climbs through the upper one, whose molecules below it turn warm.
inline const runtime::TypeRef kHardHardNoParticlesType{"obj_hard_hard_no_particles_cntrl"};

class HardHardNoParticles : public TwoSolidScene {
  public:
    static constexpr physics::Vec2 kFirstSolidAt{430.0f, 345.0f};
    static constexpr physics::Vec2 kSecondSolidAt{430.0f, 120.0f};
    // Motor speeds, rad/s, times each molecule's direction.
    static constexpr float kColdSpin = 20.0f;
    static constexpr float kHotSpin = 40.0f;
    static constexpr float kWarmSpin = 30.0f;

    void onCreate() override;
    void onDraw() override;

    MoleculeLattice first;   // ind, dirs, jrev
    MoleculeLattice second;  // ind1, dirs1, jrev1
    FrontAndMiddleLine lines;

  private:
    void buildSecondSolid() override;
    void heatLowerSolid();
    void heatUpperSolid();
};

// obj_hard_no_particles_cntrl: one solid over flames. The front climbs in its sawtooth from the
// first frame; from frame 250 the molecules below it turn hot and spin faster. A molecule above
// the front shows the cold frame but keeps its joint's speed. The scene draws nothing of its own.
inline const runtime::TypeRef kHardNoParticlesType{"obj_hard_no_particles_cntrl"};

class HardNoParticles : public runtime::Entity {
  public:
    static constexpr int kHeatTimer = 0;
    static constexpr int kHeatFrame = 250;
    static constexpr physics::Vec2 kSolidAt{430.0f, 345.0f};
    static constexpr float kHotSpin = 30.0f;  // rad/s

    void onCreate() override;
    void onTimer(int timer) override;
    void onDraw() override;

    MoleculeLattice lattice;
    SawtoothFront front;
    int rot_speed = 30;  // the front's period
    int start_hot = 0;
};

}  // namespace regolith::gases
