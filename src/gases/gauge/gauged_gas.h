#pragma once
// A gas scene read by a balanced gauge stick: each frame the gauge rule, then the measurement of
// the molecules, then the readouts. The two scenes of this kind differ in how many molecules they
// start with, where, with what balancing force, and in what makes a molecule count as hot.
#include <string_view>

#include "engine/runtime/entity.h"
#include "gases/molecules/molecular_gas.h"

namespace regolith::gases {

class GaugedGas : public runtime::Entity {
  public:
    static constexpr int kSampleTimer = 3;
    static constexpr int kSamplePeriod = 10;

    void onCreate() override;
    void onTimer(int timer) override;
    void onDraw() override;

    MolecularGas gas;
    int gas_T_sample = 0;
    double kinetic_energy = 0.0;          // this frame's mean squared speed, px²/frame²
    double capture_kinetic_energy = 0.0;  // the sampled one
    int capture = 0;                      // 0: the next measurement takes a sample
    double max_lim = 0.0;                 // fastest speed met so far in this frame's measurement
    double pressure1 = 0.0;               // the gauge's swing this frame, degrees

  protected:
    struct Setup {
        double initialForce;
        GridLayout grid;
        bool speedAlert;
        std::string_view liveCountLabel;
        std::string_view sampledCountLabel;
    };
    explicit GaugedGas(const Setup& setup) : setup_(setup) {}

    virtual bool countsAsHot(const runtime::Entity& molecule, double speed) const = 0;

  private:
    void measure();
    void drawReadouts();

    Setup setup_;
};

// obj_gas_pressure_hot: 200 molecules heated by the room's hot walls, the fast ones counted as
// the temperature. At frame 800 the stoppers that hold the gauge go; at frame 900 the hot walls
// go cold.
inline const runtime::TypeRef kGasPressureHotType{"obj_gas_pressure_hot"};

class GasPressureHot : public GaugedGas {
  public:
    static constexpr double kFastSpeed = 7.0;  // px/frame
    static constexpr int kStopperTimer = 0;
    static constexpr int kStopperFrame = 800;
    static constexpr int kCoolTimer = 8;
    static constexpr int kCoolFrame = 900;

    GasPressureHot();
    void onCreate() override;
    void onTimer(int timer) override;

  protected:
    bool countsAsHot(const runtime::Entity& molecule, double speed) const override;
};

// obj_gas_heat_cntrl: 100 molecules over a hot floor; a molecule counts as hot while it spins
// faster than 7 revolutions per second above the hot line.
inline const runtime::TypeRef kGasHeatType{"obj_gas_heat_cntrl"};

class GasHeat : public GaugedGas {
  public:
    static constexpr double kHotSpin = 7.0;    // revolutions per second
    static constexpr double kHotLine = 650.0;  // y; at or below it nothing counts

    GasHeat();

  protected:
    bool countsAsHot(const runtime::Entity& molecule, double speed) const override;
};

}  // namespace regolith::gases
