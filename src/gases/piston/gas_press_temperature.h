#pragma once
// obj_gas_press_temperature_cntrl: 100 molecules beside a piston on a motorised slide. The piston
// holds still for 600 frames, drives into the gas for 1000 frames, then draws back. Each frame the
// gas is measured: fastest, slowest and mean speed, mean squared speed, the fast count and how many
// molecules stand in a narrow strip; every 20 frames some of it is sampled for display. Molecule 0
// is marked so that its path can be followed.
#include "core/handle_vars.h"
#include "engine/physics/world.h"
#include "engine/runtime/entity.h"
#include "gases/molecules/molecular_gas.h"

namespace regolith::gases {

// The measuring strip: strictly inside these bounds.
struct Strip {
    double left, right, top, bottom;
    bool contains(double px, double py) const { return px > left && px < right && py > top && py < bottom; }
};

inline const runtime::TypeRef kGasPressTemperatureType{"obj_gas_press_temperature_cntrl"};

class GasPressTemperature : public runtime::Entity {
  public:
    static constexpr double kFastSpeed = 7.0;
    static constexpr Strip kStrip{900.0, 932.0, 180.0, 730.0};
    static constexpr physics::Vec2 kSlideAnchor{150.0f, 458.0f};
    static constexpr float kSlideTravel = 400.0f;      // pixels
    static constexpr float kSlideMaxForce = 50000.0f;  // newtons
    static constexpr float kPistonSpeed = 50.0f;       // m/s along +x
    static constexpr int kSampleTimer = 3;
    static constexpr int kSamplePeriod = 20;
    static constexpr int kPushTimer = 4;
    static constexpr int kHoldFrames = 600;
    static constexpr int kReturnTimer = 5;
    static constexpr int kPushFrames = 1000;

    void onCreate() override;
    void onTimer(int timer) override;
    void onDraw() override;

    MolecularGas gas;
    core::JointVar jprism1;
    float motor_speed = 0.0f;
    int force_enable = 0;
    double max_speed = 0.0, min_speed = 0.0, average_speed = 0.0;
    double kinetic_energy = 0.0;
    int p_cnt = 0;
    int gas_T_sample = 0;
    double capture_kinetic_energy = 0.0;
    int capture_p = 0;

  private:
    void buildSlide();
    void setMotorSpeed(float speed);
    void measure();
    void drawReadouts();
    void drawStrip();

    bool pushArmed_ = false;
    bool pushStarted_ = false;
};

}  // namespace regolith::gases
