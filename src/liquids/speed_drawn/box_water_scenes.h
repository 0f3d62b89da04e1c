#pragma once
// Three scenes that fill the liquid box with a 30 x 20 grid of water, 160 pixels above the
// Archimedes grid, and show how each particle moves as it falls and settles: by a sprite that marks
// a sharp change of speed (obj_water_cntrl_spped_up), by a sprite that marks a fast particle
// (obj_water_Jar_cntrl), or by the water renderer in two layers split by the change of speed
// (obj_water_cntrl_my_surface). Each counts the particles that drop below y = 585.
#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/runtime/entity.h"
#include "liquids/particle_grid.h"
#include "liquids/particle_watch.h"
#include "liquids/render/water_renderer.h"

namespace regolith::liquids {

inline const runtime::TypeRef kWaterSpeedUpType{"obj_water_cntrl_spped_up"};
inline const runtime::TypeRef kWaterJarType{"obj_water_Jar_cntrl"};
inline const runtime::TypeRef kWaterMySurfaceType{"obj_water_cntrl_my_surface"};

// The readouts of particle (0, 0): its |vx| at (32, 102), and at (32, 122) the change of it since
// the last frame, the number when greater than 2, else the no-change text.
inline constexpr std::string_view kNoChangeText = "---";
std::string changeReadout(float delta);

class WatchedBoxWater : public runtime::Entity {
  public:
    static constexpr int kColumns = 30;
    static constexpr int kRows = 20;

    void onCreate() override;

    ParticleGrid pid{kColumns, kRows};
    ParticleWatch watch;  // its cnt is the dropped count
    int base_part_count = 0;
    int cnt_density = 0;  // never changes in these scenes

  protected:
    void drawCounts();
};

class WaterSpeedUp : public WatchedBoxWater {
  public:
    static constexpr float kSharpChange = 5.0f;  // px/s, on either axis
    void onDraw() override;
};

class WaterJar : public WatchedBoxWater {
  public:
    static constexpr float kFast = 3.0f;  // px/s, on either axis
    void onDraw() override;
};

class WaterMySurface : public WatchedBoxWater {
  public:
    static constexpr float kSharpChange = 2.0f;  // px/s, x only
    void onCreate() override;
    void onDraw() override;

  private:
    void splitIntoLayers();

    std::unique_ptr<WaterRenderer> water_;
    std::array<std::vector<Vec2>, 2> layers_;  // this frame's splats: changed sharply, and the rest
};

}  // namespace regolith::liquids
