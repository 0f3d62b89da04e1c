/*
 * Hangs a crystal from a pin if its room asks for it and tests the load on that joint at each
 * step. The state that counts is j1: once it is empty, onStep has nothing left to do.
 */
#include "mechanisms/crystals/crystal.h"

#include <cmath>

#include "core/room_properties.h"
#include "engine/runtime/room.h"
#include "mechanisms/crystals/explosion_rule.h"

namespace regolith::mechanisms {

namespace {
constexpr float kPinHeight = 32.0f;
}  // namespace

const CrystalKind kPlusCrystal{&kCrystalPlusType, 5.0f, "crystal_plus_hangs"};
const CrystalKind kMinusCrystal{&kCrystalMinusType, -5.0f, "crystal_minus_hangs"};

bool crystalPinBreaks(double verticalReactionForce) {
    // The sign is dropped, so -60 breaks the pin just as 60 does, while exactly 50 still holds.
    return std::fabs(verticalReactionForce) > kCrystalBreakForce;
}

bool crystalsHangIn(const content::RoomMap& map, const CrystalKind& kind) {
    return core::RoomProperties(map).flag(kind.hangsProperty, false);
}

void Crystal::onCreate() {
    j1.clear();
    imageSpeed = 0.0f;
    imageIndex = 0.0f;
    if (!crystalsHangIn(room().map(), kind_)) return;
    runtime::Entity* pin = room().create(kPin4Type, x + kind_.pinShiftX, y - kPinHeight);
    ip4 = pin->id();
    physics::RevoluteSpec hang;
    hang.anchor = {pin->x, pin->y};
    j1 = world().createRevolute(pin->body(), body(), hang);
}

void Crystal::onStep() {
    if (j1.empty()) return;
    if (!crystalPinBreaks(world().reactionForce(j1.id()).y)) return;
    world().destroyJoint(j1.id());
    // Emptied along with the joint, or the next step would ask the world for the force on a
    // destroyed joint.
    j1.clear();
}

void Crystal::onContact(runtime::Entity& other) {
    if (is(kCrystalMinusType) && other.isA(kCrystalPlusType)) runExplosionRule(room());
}

}  // namespace regolith::mechanisms
