/*
 * Runs the frame cycle that both scenes share: onDraw measures the gas, then draws text and bars
 * from the last sample. The sampling timer works beside it by flipping the distribution's state,
 * and every second flip makes the next measure take a sample. The subclasses supply the setup
 * numbers, the molecules and the readout text.
 */
#include "gases/speed/molecule_speed_scene.h"

#include <string>

#include "core/readouts.h"
#include "engine/render/canvas.h"
#include "engine/runtime/game.h"
#include "engine/runtime/room.h"
#include "gases/gas_types.h"
#include "gases/heat/hot_walls.h"

namespace regolith::gases {

namespace {
constexpr float kBarWidth = 4.0f;
}  // namespace

void MoleculeSpeedScene::onCreate() {
    buildGas();
    // Flips come at frames 20, 25, 30, 35 and so on, and the second of each pair asks for a
    // sample: 25, 35, 45. The very first draw samples too, as capture starts at 0.
    setTimer(kSampleTimer, kFirstFlip);
    setTimer(kCoolTimer, setup_.coolFrame);
}

void MoleculeSpeedScene::onTimer(int timer) {
    if (timer == kSampleTimer) {
        dist.flipMeasure();
        setTimer(kSampleTimer, kFlipPeriod);
    } else if (timer == kCoolTimer) {
        coolHotWalls(room(), kHotWallType);
    }
}

void MoleculeSpeedScene::onDraw() {
    measure();
    drawReadouts();
    drawBars();
}

void MoleculeSpeedScene::measure() {
    speeds_.clear();
    // Cleared before the pass because the callback only ever raises it; otherwise the maximum of
    // earlier frames would stay.
    dist.max_lim = 0.0;
    kinetic_energy = gas.measure(room(), [&](const MoleculeReading& m) {
        speeds_.push_back(m.speed);
        if (m.speed > dist.max_lim) dist.max_lim = m.speed;
        if (setup_.speedAlert) speedAlert(game(), dist.max_lim);
        gas.classify(m.index, m.molecule, m.speed > setup_.fastSpeed);
    });
    // Has to wait until the whole gas is read, since the bin width is derived from the final
    // max_lim.
    dist.count(speeds_);
    // Copied in the same frame as the histogram, so the text and the bars describe one moment.
    if (dist.sampleIfDue()) {
        gas_T_sample = gas.gas_T;
        capture_kinetic_energy = kinetic_energy;
    }
    dist.findMode();
}

void MoleculeSpeedScene::drawBars() {
    render::Canvas& canvas = game().canvas();
    canvas.setColor(core::kReadoutRed);
    // One unit of height per molecule, towards larger y: a bin of 12 runs from 170 to 182. With a
    // spacing of 25, bin 3 stands at 220 + 75 = 295.
    for (int k = 0; k < dist.nDist_Max; ++k) {
        const float barX = kBarsLeft + setup_.barSpacing * static_cast<float>(k);
        const float height = static_cast<float>(dist.Speed_capture_dist[static_cast<std::size_t>(k)]);
        canvas.drawLine(barX, kBarsTop, barX, kBarsTop + height, kBarWidth);
    }
}

HotTempOnly::HotTempOnly() : MoleculeSpeedScene({20, 7.0, true, 900, 25.0f}) {}

void HotTempOnly::buildGas() {
    buildMoleculeGrid(room(), gas, {{60.0f, 220.0f}, 10, 10});
}

void HotTempOnly::drawReadouts() {
    core::Readouts out(game());
    out.value("Num is ", gas.iCnt, core::kReadoutRed);
    out.value("Max Dist is ", dist.max_speed_N, core::kReadoutOrange);
    out.rounded("Max Dist Value is ", dist.max_speed, core::kReadoutOrange);
    out.value("Max lim is ", dist.capture_max_lim, core::kReadoutOrange);
    // The 7.0 in the label is written by hand and has to match fastSpeed in the constructor.
    out.value("Over 7.0 is ", gas_T_sample, core::kReadoutRed);
    out.value("Step is ", dist.capture_step, core::kReadoutOrange);
    out.rounded("Average round VxV is ", capture_kinetic_energy, core::kReadoutRed);
    out.value("Average VxV is ", capture_kinetic_energy, core::kReadoutRed);
    // The returned y puts the counts on the label's row; kCountSpacing equals this scene's
    // barSpacing, so each count shares its bar's x.
    const float rowY = out.text("Gas T Distribution is ", core::kReadoutYellow);
    for (int k = 0; k < dist.nDist_Max; ++k)
        out.textAt(kBarsLeft + kCountSpacing * static_cast<float>(k), rowY,
                   std::to_string(dist.Speed_capture_dist[static_cast<std::size_t>(k)]) + ",",
                   core::kReadoutYellow);
}

TwoBallsOnly::TwoBallsOnly() : MoleculeSpeedScene({10, 19.5, false, 300, 20.0f}) {}

void TwoBallsOnly::buildGas() {
    // Equal heights and opposite pushes make the two meet midway, near x = 300.
    gas.add(room(), {50.0f, 730.0f}, {100.0f, 0.0f});
    gas.add(room(), {550.0f, 730.0f}, {-100.0f, 0.0f});
}

void TwoBallsOnly::drawReadouts() {
    core::Readouts out(game());
    out.value("Num is ", gas.iCnt, core::kReadoutRed);
    out.value("Max Dist is ", dist.max_speed_N, core::kReadoutOrange);
    out.rounded("Max Dist Value is ", dist.max_speed, core::kReadoutOrange);
    out.value("Debug Value max lim is ", dist.capture_max_lim, core::kReadoutOrange);
    out.value("Over 19.5 is ", gas_T_sample, core::kReadoutRed);
    out.value("Debug Value step is ", dist.capture_step, core::kReadoutOrange);
    out.value("Kinetic Energy is ", capture_kinetic_energy, core::kReadoutRed);
    out.text("Gas T Distribution is " + joinedCounts(dist.Speed_capture_dist), core::kReadoutYellow);
}

}  // namespace regolith::gases
