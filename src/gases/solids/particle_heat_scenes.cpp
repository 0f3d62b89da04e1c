/*
 * Drives two heat scenes whose solids are rigid particle blocks. Creation sets the field, makes a
 * block and counts the particles; each draw moves the heat lines, builds a rule from a line's
 * height and the rates for its two sides, and lets the block's molecules spin by it. Corners are
 * recorded after that and before the outline is drawn.
 */
#include "gases/solids/particle_heat_scenes.h"

#include "core/readouts.h"
#include "engine/render/canvas.h"
#include "engine/runtime/game.h"
#include "engine/runtime/room.h"
#include "gases/heat/hot_water_holder.h"
#include "gases/molecules/molecule.h"
#include "gases/solids/heat_readouts.h"

namespace regolith::gases {

namespace {

constexpr render::Rgb kSolidOutline{255, 255, 255};
constexpr render::Rgb kBlockOutline{255, 255, 0};

}  // namespace

void HardOnHardHot::onCreate() {
    // The field comes before the block, whose density of 0 means that it takes the field's.
    room().particles().setField(heatField());
    first.make(room(), kFirstSolidAt, 1);
    // Counted before the second solid exists, so the readout shows only what was there at the
    // start.
    base_part_count = room().particles().count();
    startSchedule();
}

void HardOnHardHot::buildSecondSolid() {
    second.make(room(), kSecondSolidAt, 2);
}

void HardOnHardHot::onDraw() {
    lines.advance(start_hot == 1, hard_object == 1);
    // Before the second solid comes, the front divides cold (20) from hot (80), and only once the
    // heat has started. After that the middle line divides warm (50) from hot, whatever start_hot
    // says.
    const SpinRule lower =
        hard_object == 0
            ? SpinRule{lines.y_level, start_hot == 1, {kColdRate, kFrameCold}, {kHotRate, kFrameHot}}
            : SpinRule{lines.y_level_mid, true, {kWarmRate, kFrameWarm}, {kHotRate, kFrameHot}};
    first.molecules.spin(game(), lower, rot_speed);
    first.recordCorners(room().particles());
    const SpinRule upper{lines.y_level, true, {kColdRate, kFrameCold}, {kWarmRate, kFrameWarm}};
    // Runs after the lower block, so once the upper block exists the rate left for the readout is
    // one of its own. Until then it has no members and its corners stay at (0, 0).
    second.molecules.spin(game(), upper, rot_speed);
    second.recordCorners(room().particles());
    first.drawOutline(game().canvas(), kSolidOutline);
    second.drawOutline(game().canvas(), kSolidOutline);
    drawHeatReadouts(game(),
                     {.base_part_count = static_cast<double>(base_part_count), .rot_speed = rot_speed});
    core::Readouts(game()).valueAt(kHeatReadoutX, 162.0f, "", lines.y_level, core::kReadoutBlue);
    lines.draw(game().canvas());
}

void HotHardMolecularGrp::onCreate() {
    bindHolderWalls(room(), kStraightWalls);
    room().particles().setField(heatField());
    block.make(room(), kSolidAt, 1);
    base_part_count = room().particles().count();
    setTimer(kHeatTimer, kHeatFrame);
}

void HotHardMolecularGrp::onTimer(int timer) {
    if (timer == kHeatTimer) start_hot = 1;
}

void HotHardMolecularGrp::onDraw() {
    // Uses the rate left by the previous draw, as the spin comes later: the first draw advances
    // with 30.
    front.advance(static_cast<int>(rot_speed));
    const SpinRule rule{front.y_level, start_hot == 1, {kColdRate, kFrameCold}, {kHotRate, kFrameHot}};
    block.molecules.spin(game(), rule, rot_speed);
    block.recordCorners(room().particles());
    block.drawOutline(game().canvas(), kBlockOutline);
    drawHeatReadouts(game(),
                     {.base_part_count = static_cast<double>(base_part_count), .rot_speed = rot_speed});
}

}  // namespace regolith::gases
