#pragma once
// A solid built from molecule entities: a solid body (obj_hard_body) with a lattice of 9 × 9
// molecules (obj_water5) 25 px apart, each pinned at its centre by a motorised revolute joint, so
// that the molecules spin in place at their joints' motor speed.
#include <array>

#include "core/handle_vars.h"
#include "engine/physics/units.h"
#include "engine/runtime/entity.h"
#include "engine/runtime/room.h"

namespace regolith::gases {

class MoleculeLattice {
  public:
    static constexpr int kSize = 9;
    static constexpr float kSpacing = 25.0f;
    static constexpr float kMaxMotorTorque = 100.0f;  // N·m
    static constexpr float kColdMotorSpeed = 20.0f;   // rad/s, times the molecule's direction

    template <class T>
    using Grid = std::array<std::array<T, kSize>, kSize>;  // [column i][row j]

    runtime::EntityId solid = 0;  // 0 until built
    Grid<runtime::EntityId> ind{};
    Grid<int> dirs{};  // +1 or -1
    Grid<core::JointVar> jrev{};

    bool built() const { return solid != 0; }
    // The solid at `topLeft`, then column by column, row by row within a column, a molecule
    // turning at the cold speed in a random direction, its top-left one on `topLeft`.
    void build(runtime::Room& room, physics::Vec2 topLeft);

    // visit(i, j, molecule) for every molecule still there, column by column.
    template <class Visit>
    void forEach(const runtime::Room& room, Visit&& visit) const {
        for (int i = 0; i < kSize; ++i)
            for (int j = 0; j < kSize; ++j)
                if (runtime::Entity* m = room.find(ind[i][j])) visit(i, j, *m);
    }

    // Turns molecule (i, j)'s joint at `spin` rad/s in the molecule's own direction.
    void setSpin(runtime::Room& room, int i, int j, float spin) const;
    // Shows molecule (i, j) in `frame` and turns it at `spin`.
    void show(runtime::Room& room, int i, int j, runtime::Entity& molecule, int frame, float spin) const;
};

}  // namespace regolith::gases
