/*
 * Runs a gas scene whose pressure is read by balancing a stick. Creation sets the starting force,
 * builds the molecule grid and starts a sampling timer that rearms itself. Each draw then applies
 * the gauge rule, measures the molecules and prints the results. The two concrete scenes supply
 * their setup and their own test for a hot molecule, and the hot-wall scene adds two timers of its
 * own.
 */
#include "gases/gauge/gauged_gas.h"

#include <cmath>

#include "core/globals.h"
#include "core/readouts.h"
#include "gases/gas_types.h"
#include "gases/gauge/gauge_rule.h"
#include "gases/heat/hot_walls.h"

namespace regolith::gases {

void GaugedGas::onCreate() {
    core::globals(game()).force1 = setup_.initialForce;
    buildMoleculeGrid(room(), gas, setup_.grid);
    setTimer(kSampleTimer, 1);
}

void GaugedGas::onTimer(int timer) {
    if (timer != kSampleTimer) return;
    // Copies the count as the last measurement left it. Clearing capture makes the next measure()
    // store the matching energy.
    gas_T_sample = gas.gas_T;
    capture = 0;
    setTimer(kSampleTimer, kSamplePeriod);
}

void GaugedGas::onDraw() {
    // Must come before the readouts, which print the force1 and pressure1 it updates.
    applyGaugeRule(room(), core::globals(game()).force1, pressure1);
    measure();
    drawReadouts();
}

void GaugedGas::measure() {
    // Reset here because the visitor below only ever raises it.
    max_lim = 0.0;
    kinetic_energy = gas.measure(room(), [&](const MoleculeReading& m) {
        if (m.speed > max_lim) max_lim = m.speed;
        if (setup_.speedAlert) speedAlert(game(), max_lim);
        gas.classify(m.index, m.molecule, countsAsHot(m.molecule, m.speed));
    });
    // capture starts at 0, so the first draw takes a sample without waiting for the timer.
    if (capture == 0) {
        capture_kinetic_energy = kinetic_energy;
        capture = 1;
    }
}

void GaugedGas::drawReadouts() {
    core::Readouts out(game());
    out.value("", gas.iCnt, core::kReadoutRed);
    out.value("Pressure is ", core::globals(game()).force1, core::kReadoutYellow);
    out.value(setup_.liveCountLabel, gas.gas_T, core::kReadoutRed);
    out.rounded("Average round VxV is ", capture_kinetic_energy, core::kReadoutYellow);
    out.value("Average VxV is ", capture_kinetic_energy, core::kReadoutYellow);
    out.value(setup_.sampledCountLabel, gas_T_sample, core::kReadoutYellow);
    out.value("Angle is ", pressure1, core::kReadoutDarkGreen);
}

GasPressureHot::GasPressureHot()
    : GaugedGas({1.0, {{60.0f, 230.0f}, 25, 8}, true, "Over 7 is  ", "Capture over 7 is "}) {}

void GasPressureHot::onCreate() {
    GaugedGas::onCreate();
    setTimer(kStopperTimer, kStopperFrame);
    setTimer(kCoolTimer, kCoolFrame);
}

void GasPressureHot::onTimer(int timer) {
    // The base handler has to run for each timer, or sampling would stop after the first period.
    GaugedGas::onTimer(timer);
    if (timer == kStopperTimer)
        for (runtime::Entity* stopper : room().every(kStopperType)) stopper->destroy();
    if (timer == kCoolTimer) coolHotWalls(room(), kPressHotWallType);
}

bool GasPressureHot::countsAsHot(const runtime::Entity&, double speed) const {
    return speed > kFastSpeed;
}

GasHeat::GasHeat()
    : GaugedGas({10.0, {{300.0f, 300.0f}, 10, 10}, false, "Gas T_Count is  ", "Gas T Sample is "}) {}

bool GasHeat::countsAsHot(const runtime::Entity& molecule, double) const {
    // Degrees per second become revolutions, and abs makes both directions count: 3600 gives 10,
    // which is over the limit of 7.
    const double spinRate = std::abs(molecule.world().angularVelocity(molecule.body())) / 360.0;
    return spinRate > kHotSpin && molecule.y < kHotLine;
}

}  // namespace regolith::gases
