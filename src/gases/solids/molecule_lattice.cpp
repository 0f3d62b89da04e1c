/*
 * Builds a solid out of separate bodies and later changes how its molecules spin. The build stores
 * each molecule's id, direction and joint under the same column and row, and the later calls rely
 * on these three grids matching. Callers give a spin without a sign, and the stored direction
 * supplies it.
 */
#include "gases/solids/molecule_lattice.h"

#include "engine/runtime/game.h"
#include "gases/gas_types.h"
#include "gases/molecules/molecule.h"

namespace regolith::gases {

void MoleculeLattice::build(runtime::Room& room, physics::Vec2 topLeft) {
    runtime::Entity& body = *room.create(kHardBodyType, topLeft.x, topLeft.y);
    solid = body.id();
    platform::Random& random = room.game().random();
    for (int i = 0; i < kSize; ++i)
        for (int j = 0; j < kSize; ++j) {
            const int dir = random.choose({1, -1});
            // Column 8, row 8 of a solid at (430, 345) lands on (630, 545).
            const physics::Vec2 at{topLeft.x + kSpacing * static_cast<float>(i),
                                   topLeft.y + kSpacing * static_cast<float>(j)};
            runtime::Entity& molecule = *room.create(kMoleculeType, at.x, at.y);
            physics::RevoluteSpec pin;
            pin.anchor = at;
            pin.enableMotor = true;
            pin.maxMotorTorque = kMaxMotorTorque;
            // A direction of -1 turns the cold speed of 20 into -20 rad/s.
            pin.motorSpeed = static_cast<float>(dir) * kColdMotorSpeed;
            ind[i][j] = molecule.id();
            dirs[i][j] = dir;
            jrev[i][j] = room.world().createRevolute(body.body(), molecule.body(), pin);
        }
}

void MoleculeLattice::setSpin(runtime::Room& room, int i, int j, float spin) const {
    const core::JointVar& joint = jrev[i][j];
    // An empty joint handle is skipped; otherwise a spin of 40 with direction -1 sets the motor to
    // -40 rad/s.
    if (!joint.empty()) room.world().setMotorSpeed(joint.id(), static_cast<float>(dirs[i][j]) * spin);
}

void MoleculeLattice::show(runtime::Room& room, int i, int j, runtime::Entity& molecule, int frame,
                           float spin) const {
    molecule.imageIndex = static_cast<float>(frame);
    setSpin(room, i, j, spin);
}

}  // namespace regolith::gases
