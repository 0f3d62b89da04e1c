#pragma once
// The Archimedes experiment's controller: it fills the box with a grid of water, lets the chosen
// body fall in at frame 500, watches the top of the water every frame and, from frame 1000, fixes
// the displaced area once two samples 50 frames apart agree.
#include <memory>

#include "engine/render/color.h"
#include "engine/runtime/entity.h"
#include "liquids/lab_colours.h"
#include "liquids/particle_grid.h"
#include "liquids/render/water_renderer.h"

namespace regolith::liquids {

inline const runtime::TypeRef kWaterSurfaceControllerType{"obj_water_cntrl_surface"};

class WaterSurfaceController : public runtime::Entity {
  public:
    static constexpr int kColumns = 30;
    static constexpr int kRows = 20;
    static constexpr double kKeyLevel = 583.4;  // where the top of the water stands with nothing in it

    void onCreate() override;
    void onTimer(int timer) override;
    void onDraw() override;

    // A body was chosen: the measurement starts over.
    void resetResult();
    // Grid particles whose y lies strictly between `above` and `below`.
    int countBetween(float above, float below) const;
    // How full the countdown bar is: from 100 at the start to 0 at the release, and 0 after it.
    float countdownPercent() const;

    ParticleGrid pid{kColumns, kRows};
    int base_part_count = 0;
    int odd_even_draw = 0;
    int trigger = 0;
    double S = 0, S0 = 0, S1 = 0;
    double deltaS = 0;
    int stable_period = 0;
    double SFix = 0;
    int one_time = 0;
    render::Rgb color_var = kDarkGreen;
    double py_min = 1000;
    int cnt = 0;
    int cnt_density = 0;
    double key_level = kKeyLevel;
    double delta = 0, delta_mm = 0;

  private:
    void fillBox();
    void releaseChosenBody();
    void drawCountdown();
    void sample();
    void drawWaterAndMeasure();
    void drawCounts();
    void measureArea();
    void testStability();
    void drawResult();
    void drawLevels();

    std::unique_ptr<WaterRenderer> water_;
};

}  // namespace regolith::liquids
