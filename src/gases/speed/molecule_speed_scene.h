#pragma once
// Speed histograms of a molecular gas. Each frame the fastest speed is found (with the fast count
// on the way), the speeds are binned and, at the sampling rhythm, the picture is taken for display
// as a row of counts and a row of bars. The hot walls of the room go cold at a set frame.
#include <vector>

#include "engine/runtime/entity.h"
#include "gases/molecules/molecular_gas.h"
#include "gases/speed/speed_distribution.h"

namespace regolith::gases {

class MoleculeSpeedScene : public runtime::Entity {
  public:
    static constexpr int kSampleTimer = 0;
    static constexpr int kFirstFlip = 20;
    static constexpr int kFlipPeriod = 5;
    static constexpr int kCoolTimer = 3;
    static constexpr float kBarsLeft = 220.0f;
    static constexpr float kBarsTop = 170.0f;

    void onCreate() override;
    void onTimer(int timer) override;
    void onDraw() override;

    MolecularGas gas;
    SpeedDistribution dist;
    int gas_T_sample = 0;
    double kinetic_energy = 0.0;
    double capture_kinetic_energy = 0.0;

  protected:
    struct Setup {
        int bins;
        double fastSpeed;
        bool speedAlert;
        int coolFrame;
        float barSpacing;
    };
    explicit MoleculeSpeedScene(const Setup& setup) : dist(setup.bins), setup_(setup) {}

    virtual void buildGas() = 0;
    virtual void drawReadouts() = 0;

  private:
    void measure();
    void drawBars();

    Setup setup_;
    std::vector<double> speeds_;
};

inline const runtime::TypeRef kHotTempOnlyType{"obj_Hot_Temp_only_cntrl"};
inline const runtime::TypeRef kTwoBallsOnlyType{"obj_2_balls_only"};

// obj_Hot_Temp_only_cntrl: 100 molecules of the grid, 20 bins, hot walls cold at frame 900.
class HotTempOnly : public MoleculeSpeedScene {
  public:
    static constexpr float kCountSpacing = 25.0f;
    HotTempOnly();

  protected:
    void buildGas() override;
    void drawReadouts() override;
};

// obj_2_balls_only: two molecules driven head-on along the floor, 10 bins, hot walls cold at frame 300.
class TwoBallsOnly : public MoleculeSpeedScene {
  public:
    TwoBallsOnly();

  protected:
    void buildGas() override;
    void drawReadouts() override;
};

}  // namespace regolith::gases
