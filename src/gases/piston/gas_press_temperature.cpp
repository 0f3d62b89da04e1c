/*
 * Runs a gas and piston experiment in which timers set the phases and the draw event does the
 * measuring. The first draw arms the push timer; that timer raises a flag and arms the return
 * timer; the next draw sees the flag and starts the motor. Each draw measures the gas afresh,
 * while the sample timer copies some of those results into separate fields that hold still long
 * enough to be read on screen.
 */
#include "gases/piston/gas_press_temperature.h"

#include "core/readouts.h"
#include "engine/render/canvas.h"
#include "engine/runtime/game.h"
#include "engine/runtime/room.h"
#include "gases/gas_types.h"
#include "shapes/rope/rope.h"

namespace regolith::gases {

namespace {
constexpr GridLayout kGrid{{300.0f, 220.0f}, 10, 10};
// Lies beyond the speeds expected here, so that the first molecule measured replaces both
// extremes.
constexpr double kNoSpeedYet = 999999999.0;
constexpr float kStripLineBottom = 1000.0f;
constexpr float kStripLineWidth = 2.0f;
}  // namespace

void GasPressTemperature::onCreate() {
    buildSlide();
    buildMoleculeGrid(room(), gas, kGrid);
    if (runtime::Entity* marked = gas.molecule(room(), 0)) marked->imageIndex = kFrameMarkedSlow;
    setTimer(kSampleTimer, 1);
}

void GasPressTemperature::buildSlide() {
    runtime::Entity& pin = *room().create(shapes::kPin1Type, kSlideAnchor.x, kSlideAnchor.y);
    pin.visible = false;
    runtime::Entity& piston = *room().create(kPistonType, kSlideAnchor.x, kSlideAnchor.y);
    physics::PrismaticSpec slide;
    slide.anchor = kSlideAnchor;
    slide.axis = {1.0f, 0.0f};
    // The piston can travel from x = 150 to x = 550; drawing back, it stops at the lower limit,
    // where it began.
    slide.lower = 0.0f;
    slide.upper = kSlideTravel;
    slide.enableLimit = true;
    slide.maxMotorForce = kSlideMaxForce;
    // An enabled motor at speed 0 holds the piston in place against the gas, up to the maximum
    // force.
    slide.motorSpeed = 0.0f;
    slide.enableMotor = true;
    slide.collideConnected = false;
    jprism1 = world().createPrismatic(pin.body(), piston.body(), slide);
}

void GasPressTemperature::setMotorSpeed(float speed) {
    motor_speed = speed;
    world().setMotorSpeed(jprism1.id(), speed);
}

void GasPressTemperature::onTimer(int timer) {
    switch (timer) {
        case kSampleTimer:
            // Copies what the last draw measured; nothing is computed here. Setting the timer
            // again keeps the sampling going.
            gas_T_sample = gas.gas_T;
            capture_kinetic_energy = kinetic_energy;
            capture_p = p_cnt;
            setTimer(kSampleTimer, kSamplePeriod);
            break;
        case kPushTimer:
            force_enable = 1;
            setTimer(kReturnTimer, kPushFrames);
            break;
        case kReturnTimer:
            setMotorSpeed(-kPistonSpeed);
            break;
        default:
            break;
    }
}

void GasPressTemperature::onDraw() {
    // Done once only: arming on each draw would put the timer back to 600 every frame, and the
    // push would not come.
    if (!pushArmed_) {
        pushArmed_ = true;
        setTimer(kPushTimer, kHoldFrames);
    }
    // force_enable stays 1 after the push, so without the second flag each draw would set the
    // forward speed again and cancel the return.
    if (force_enable == 1 && !pushStarted_) {
        pushStarted_ = true;
        setMotorSpeed(kPistonSpeed);
    }
    measure();
    drawReadouts();
    drawStrip();
}

void GasPressTemperature::measure() {
    // If the gas holds no molecules, both extremes keep these starting values and are drawn so.
    max_speed = -kNoSpeedYet;
    min_speed = kNoSpeedYet;
    double speedSum = 0.0;
    p_cnt = 0;
    kinetic_energy = gas.measure(room(), [&](const MoleculeReading& m) {
        if (m.speed > max_speed) max_speed = m.speed;
        if (m.speed < min_speed) min_speed = m.speed;
        if (kStrip.contains(m.molecule.x, m.molecule.y)) ++p_cnt;
        speedSum += m.speed;
        // Molecule 0 is sorted by the same speed limit as the others but has its own pair of
        // frames, which keeps it visible in either state.
        const bool marked = m.index == 0;
        gas.classify(m.index, m.molecule, m.speed > kFastSpeed, marked ? kFrameMarkedSlow : kFrameSlow,
                     marked ? kFrameMarkedFast : kFrameFast);
    });
    // An empty gas gives 0 instead of a division by zero.
    average_speed = gas.iCnt > 0 ? speedSum / gas.iCnt : 0.0;
}

void GasPressTemperature::drawReadouts() {
    core::Readouts out(game());
    out.value("", gas.iCnt, core::kReadoutRed);
    out.value("Max speed is ", max_speed, core::kReadoutYellow);
    out.value("Min speed is ", min_speed, core::kReadoutYellow);
    out.value("N in area is ", capture_p, core::kReadoutRed);
    out.value("V over 7 is  ", gas.gas_T, core::kReadoutRed);
    out.value("Average speed is ", average_speed, core::kReadoutYellow);
    out.value("Capture V over 7 is ", gas_T_sample, core::kReadoutYellow);
    out.rounded("Average round VxV is ", capture_kinetic_energy, core::kReadoutYellow);
    out.value("Average VxV is ", capture_kinetic_energy, core::kReadoutYellow);
}

void GasPressTemperature::drawStrip() {
    render::Canvas& canvas = game().canvas();
    canvas.setColor(core::kReadoutRed);
    for (double lineX : {kStrip.left, kStrip.right})
        canvas.drawLine(static_cast<float>(lineX), static_cast<float>(kStrip.top), static_cast<float>(lineX),
                        kStripLineBottom, kStripLineWidth);
}

}  // namespace regolith::gases
