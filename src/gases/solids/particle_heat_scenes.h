#pragma once
// The heat scenes whose solids are rigid blocks of particles: every particle is drawn as a
// molecule whose drawn angle grows each frame, faster when it is hot.
#include "engine/runtime/entity.h"
#include "gases/heat/heating_front.h"
#include "gases/heat/two_solid_schedule.h"
#include "gases/solids/particle_block.h"

namespace regolith::gases {

// obj_hard_on_hard_hot_cntrl: the two-solid scene of obj_hard_hard_no_particles_cntrl built from
// particles, the spin drawn at 20 (cold), 80 (hot) and 50 (warm) degrees per frame.
inline const runtime::TypeRef kHardOnHardHotType{"obj_hard_on_hard_hot_cntrl"};

class HardOnHardHot : public TwoSolidScene {
  public:
    static constexpr physics::Vec2 kFirstSolidAt{520.0f, 430.0f};
    static constexpr physics::Vec2 kSecondSolidAt{520.0f, 200.0f};
    static constexpr double kColdRate = 20.0;
    static constexpr double kHotRate = 80.0;
    static constexpr double kWarmRate = 50.0;

    void onCreate() override;
    void onDraw() override;

    ParticleBlock first;   // angles, dirs
    ParticleBlock second;  // angles1, dirs1
    FrontAndMiddleLine lines;
    double rot_speed = 30.0;  // the rate last given
    int base_part_count = 0;

  private:
    void buildSecondSolid() override;
};

// obj_hot_hard_molecular_grp_cntrl: one rigid block in a straight-sided vessel over flames. The
// front climbs in a sawtooth whose period is the rate last given, 30 while that molecule is cold
// and 60 once it is hot; from frame 250 the molecules below it are hot.
inline const runtime::TypeRef kHotHardMolecularGrpType{"obj_hot_hard_molecular_grp_cntrl"};

class HotHardMolecularGrp : public runtime::Entity {
  public:
    static constexpr int kHeatTimer = 0;
    static constexpr int kHeatFrame = 250;
    static constexpr physics::Vec2 kSolidAt{520.0f, 430.0f};
    static constexpr double kColdRate = 30.0;
    static constexpr double kHotRate = 60.0;

    void onCreate() override;
    void onTimer(int timer) override;
    void onDraw() override;

    ParticleBlock block;
    SawtoothFront front;
    double rot_speed = 30.0;
    int base_part_count = 0;
    int start_hot = 0;
};

}  // namespace regolith::gases
