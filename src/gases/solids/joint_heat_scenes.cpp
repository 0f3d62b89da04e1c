/*
 * Drives two heat scenes whose solids are lattices of jointed molecules. Each draw first moves the
 * heat lines, then compares each molecule's height with a line and passes the matching frame and
 * motor speed to the lattice. A molecule's heat is not stored: it follows from where the molecule
 * and the line are in that frame.
 */
#include "gases/solids/joint_heat_scenes.h"

#include "engine/runtime/game.h"
#include "engine/runtime/room.h"
#include "gases/molecules/molecule.h"

namespace regolith::gases {

void HardHardNoParticles::onCreate() {
    first.build(room(), kFirstSolidAt);
    startSchedule();
}

void HardHardNoParticles::buildSecondSolid() {
    second.build(room(), kSecondSolidAt);
}

void HardHardNoParticles::onDraw() {
    // Moved before either solid is heated, so that both are judged by this frame's lines.
    lines.advance(start_hot == 1, hard_object == 1);
    heatLowerSolid();
    if (second.built()) heatUpperSolid();
    lines.draw(game().canvas());
}

void HardHardNoParticles::heatLowerSolid() {
    first.forEach(room(), [&](int i, int j, runtime::Entity& m) {
        if (hard_object == 0) {
            // Two separate tests, since a side that is neither Above nor Below leaves the
            // molecule's frame and speed as they were.
            const auto side = sideOf(m.y, lines.y_level, start_hot == 1);
            if (side == LineSide::Above) first.show(room(), i, j, m, kFrameCold, kColdSpin);
            if (side == LineSide::Below) first.show(room(), i, j, m, kFrameHot, kHotSpin);
        } else if (sideOf(m.y, lines.y_level_mid, true) == LineSide::Above) {
            first.show(room(), i, j, m, kFrameWarm, kWarmSpin);
        } else {
            first.show(room(), i, j, m, kFrameHot, kHotSpin);
        }
    });
}

void HardHardNoParticles::heatUpperSolid() {
    second.forEach(room(), [&](int i, int j, runtime::Entity& m) {
        if (sideOf(m.y, lines.y_level, true) == LineSide::Above) {
            second.show(room(), i, j, m, kFrameCold, kColdSpin);
        } else {
            second.show(room(), i, j, m, kFrameWarm, kWarmSpin);
        }
    });
}

void HardNoParticles::onCreate() {
    lattice.build(room(), kSolidAt);
    setTimer(kHeatTimer, kHeatFrame);
}

void HardNoParticles::onTimer(int timer) {
    if (timer == kHeatTimer) start_hot = 1;
}

void HardNoParticles::onDraw() {
    // The front moves from the first draw; start_hot only decides whether it affects the
    // molecules.
    front.advance(rot_speed);
    lattice.forEach(room(), [&](int i, int j, runtime::Entity& m) {
        const auto side = sideOf(m.y, front.y_level, start_hot == 1);
        if (side == LineSide::Above) m.imageIndex = kFrameCold;
        if (side == LineSide::Below) lattice.show(room(), i, j, m, kFrameHot, kHotSpin);
    });
}

}  // namespace regolith::gases
