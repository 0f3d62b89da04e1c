#pragma once
// A gas of molecules as its controller keeps it: the molecules in creation order, which of them
// count as fast, and how many do. Also the grid that every molecular gas starts from and the
// alert for a gas that has run into the physics world's speed limit.
#include <cmath>
#include <vector>

#include "engine/physics/units.h"
#include "engine/runtime/entity.h"
#include "engine/runtime/room.h"
#include "gases/molecules/molecule.h"

namespace regolith::gases {

// Box2D lets a body travel at most 2 m per step, which is 20 px/frame at 60 frames per second.
inline constexpr double kSpeedCap = 20.0;
// Box2D scales a capped velocity back to the limit in floats, so "at the cap" allows their error.
inline constexpr double kSpeedCapTolerance = 1e-3;
inline constexpr const char* kSpeedAlertText = "wrong_max_speed";

// One molecule as this frame's measurement meets it; speeds in pixels per frame.
struct MoleculeReading {
    int index;  // its place in the gas
    runtime::Entity& molecule;
    double squaredSpeed;
    double speed;
};

struct MolecularGas {
    std::vector<runtime::EntityId> pid;  // the molecules in creation order
    int iCnt = 0;
    std::vector<int> fast;  // 1 while molecule i counts as fast
    int gas_T = 0;          // how many count as fast

    // Molecule i, or null once it is gone.
    runtime::Entity* molecule(const runtime::Room& room, int i) const;
    // Creates a molecule at `at`, pushes it once with `push` newtons at its own position, lists it.
    runtime::Entity& add(runtime::Room& room, physics::Vec2 at, physics::Vec2 push);
    // Brings molecule i's flag, gas_T and frame up to date. Frames change only when the molecule
    // crosses over, so that a controller may keep frames of its own in between.
    void classify(int i, runtime::Entity& molecule, bool isFast, int slowFrame = kFrameSlow,
                  int fastFrame = kFrameFast);

    // The measurement every molecular gas scene makes each frame: visit(reading) for every molecule
    // still there, in creation order. Returns the mean squared speed over all iCnt molecules, the
    // gas's kinetic energy per unit mass, or 0 for an empty gas.
    template <class Visit>
    double measure(const runtime::Room& room, Visit&& visit) {
        double squareSum = 0.0;
        for (int i = 0; i < iCnt; ++i) {
            runtime::Entity* m = molecule(room, i);
            if (m == nullptr) continue;
            const double squared = squaredSpeedOf(*m);
            squareSum += squared;
            visit(MoleculeReading{i, *m, squared, std::sqrt(squared)});
        }
        return iCnt > 0 ? squareSum / iCnt : 0.0;
    }
};

struct GridLayout {
    physics::Vec2 origin;
    int columns = 0;
    int rows = 0;
};
inline constexpr float kGridSpacing = 32.0f;
inline constexpr float kGridPush = 200.0f;  // newtons, each axis

// Seeds the game's random generator with 1, so that every run starts alike, then fills the grid row
// by row, each molecule pushed once by (±200, ±200) newtons, x drawn before y.
void buildMoleculeGrid(runtime::Room& room, MolecularGas& gas, const GridLayout& layout);

bool atSpeedCap(double speed);
// Shows the modal speed alert when the running maximum sits at the speed cap.
void speedAlert(runtime::Game& game, double runningMax);

}  // namespace regolith::gases
