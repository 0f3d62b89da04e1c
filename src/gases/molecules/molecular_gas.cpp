/*
 * Keeps a gas as a list of molecule ids with a parallel list of fast flags. The grid builder fills
 * both through add(), and controllers then call classify() for each measured molecule to keep the
 * count current.
 */
#include "gases/molecules/molecular_gas.h"

#include <cmath>

#include "engine/runtime/game.h"

namespace regolith::gases {

runtime::Entity* MolecularGas::molecule(const runtime::Room& room, int i) const {
    return room.find(pid[static_cast<std::size_t>(i)]);
}

runtime::Entity& MolecularGas::add(runtime::Room& room, physics::Vec2 at, physics::Vec2 push) {
    runtime::Entity& m = *room.create(kMoleculeType, at.x, at.y);
    if (m.hasBody()) m.world().applyForce(m.body(), push, {m.x, m.y});
    // Both lists grow together, so index i means the same molecule in each.
    pid.push_back(m.id());
    fast.push_back(0);
    iCnt = static_cast<int>(pid.size());
    return m;
}

void MolecularGas::classify(int i, runtime::Entity& molecule, bool isFast, int slowFrame, int fastFrame) {
    int& flag = fast[static_cast<std::size_t>(i)];
    // Acts only when the flag changes. Repeating the same answer leaves gas_T alone, so a molecule
    // is never counted twice.
    if (isFast && flag == 0) {
        ++gas_T;
        flag = 1;
        molecule.imageIndex = static_cast<float>(fastFrame);
    } else if (!isFast && flag == 1) {
        --gas_T;
        flag = 0;
        molecule.imageIndex = static_cast<float>(slowFrame);
    }
}

void buildMoleculeGrid(runtime::Room& room, MolecularGas& gas, const GridLayout& layout) {
    platform::Random& random = room.game().random();
    // Comes before the first draw, since the pushes depend on the generator's state.
    random.reseed(1);
    for (int j = 0; j < layout.rows; ++j)
        for (int i = 0; i < layout.columns; ++i) {
            const float fx = random.choose({kGridPush, -kGridPush});
            const float fy = random.choose({kGridPush, -kGridPush});
            // With origin (60, 230), column 3 of row 2 lands at (156, 294).
            gas.add(room,
                    {layout.origin.x + kGridSpacing * static_cast<float>(i),
                     layout.origin.y + kGridSpacing * static_cast<float>(j)},
                    {fx, fy});
        }
}

bool atSpeedCap(double speed) {
    // Accepts a narrow band on both sides of the cap: 19.9995 passes, 19.99 does not.
    return std::abs(speed - kSpeedCap) <= kSpeedCapTolerance;
}

void speedAlert(runtime::Game& game, double runningMax) {
    if (atSpeedCap(runningMax)) game.messages().show(kSpeedAlertText);
}

}  // namespace regolith::gases
