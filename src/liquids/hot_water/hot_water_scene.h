#pragma once
// Water heated from below, shown as a crowd of molecules: every particle is drawn as a molecule
// that spins 30 degrees a frame. A front climbs from below the water in a sawtooth; once the heat
// is on (frame 250) the molecules at or below it are hot, spin 60 degrees a frame and show the hot
// frame. The front's period is the rate last given, so it climbs faster while the last molecule
// is hot. The water stands in the flared vessel of the hot-water holder, over flames.
#include <array>

#include "engine/render/color.h"
#include "engine/runtime/entity.h"
#include "gases/heat/heating_front.h"
#include "gases/solids/particle_block.h"
#include "gases/solids/spinning_particles.h"

namespace regolith::liquids {

class HotWaterScene : public runtime::Entity {
  public:
    static constexpr int kHeatTimer = 0;
    static constexpr int kHeatFrame = 250;
    static constexpr double kColdRate = 30.0;
    static constexpr double kHotRate = 60.0;

    void onCreate() override;
    void onTimer(int timer) override;
    void onDraw() override;

    int start_hot = 0;
    gases::SawtoothFront front;  // y_level, odd_even_draw, trigger
    double rot_speed = kColdRate;
    render::Rgb blend_color = render::kWhite;
    gases::SpinningParticles water;  // angles, dirs
    int base_part_count = 0;
    int cnt = 0;
    int cnt_density = 0;

    // The frame that the hot molecules show now.
    virtual int hotFrame() const;

  protected:
    virtual void makeWater() = 0;
    // What a scene draws after the water and before the readouts, and its own readouts.
    virtual void drawAfterWater() {}
    virtual void drawOwnReadouts() {}

    gases::SpinRule ruleWithHotFrame(int frame) const;
};

// obj_hot_water_cntrl: a free grid of 90 particles, 9 across and 10 down.
inline const runtime::TypeRef kHotWaterType{"obj_hot_water_cntrl"};

class HotWaterCntrl : public HotWaterScene {
  public:
    static constexpr int kColumns = 9;
    static constexpr int kRows = 10;

    std::array<std::array<int, kColumns>, kRows> grid{};  // particle ids, [row][column]

  protected:
    void makeWater() override;
    void drawOwnReadouts() override;
};

// obj_hot_water_grp_cntrl: the water is one group of 99 particles. On frame 800 the flames go
// out and a rigid block of 81 particles falls into the water, outlined in yellow through its
// corners; from then the hot molecules, the block's too, show the block-hot frame.
inline const runtime::TypeRef kHotWaterGrpType{"obj_hot_water_grp_cntrl"};

class HotWaterGrpCntrl : public HotWaterScene {
  public:
    static constexpr int kBlockTimer = 1;
    static constexpr int kBlockFrame = 800;
    static constexpr physics::Vec2 kWaterAt{520.0f, 405.0f};
    static constexpr float kWaterHalfWidth = 100.0f;
    static constexpr float kWaterHalfHeight = 120.0f;
    static constexpr physics::Vec2 kBlockAt{520.0f, 200.0f};
    // Half as dense as the water, so it floats half under: sunk, it would lift the water over the
    // vessel's rim.
    static constexpr float kBlockDensity = 0.05f;

    void onCreate() override;
    void onTimer(int timer) override;

    int hard_object = 0;
    gases::ParticleBlock block;  // angles1, dirs1, x1, y1 ... x4, y4

    int hotFrame() const override;

  protected:
    void makeWater() override;
    void drawAfterWater() override;
};

}  // namespace regolith::liquids
