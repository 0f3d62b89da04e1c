/*
 * Chooses one target type for the room, shows up to three explosions, and then removes the
 * crystals and the targets.
 */
#include "mechanisms/crystals/explosion_rule.h"

#include "engine/render/effects.h"
#include "engine/runtime/game.h"
#include "mechanisms/crystals/crystal.h"

namespace regolith::mechanisms {

namespace {

void explodeAtFirst(runtime::Room& room, const runtime::TypeRef& type, render::Rgb colour) {
    if (const runtime::Entity* e = room.first(type))
        room.game().effects().explode(e->x, e->y, render::Effects::Size::Large, colour);
}

void destroyEvery(runtime::Room& room, const runtime::TypeRef& type) {
    for (runtime::Entity* e : room.every(type)) e->destroy();
}

}  // namespace

void runExplosionRule(runtime::Room& room) {
    // The asteroid wins: with one asteroid and two ice walls in the room, only the asteroid is the
    // target and both walls stay.
    const runtime::TypeRef* target = room.count(kAsteroidType) > 0  ? &kAsteroidType
                                     : room.count(kIceWallType) > 0 ? &kIceWallType
                                                                    : nullptr;
    if (target == nullptr) return;
    // The explosions come before the destroying because explodeAtFirst takes its position from an
    // entity that the room can still find.
    explodeAtFirst(room, kCrystalPlusType, {255, 0, 0});
    explodeAtFirst(room, kCrystalMinusType, {0, 0, 255});
    explodeAtFirst(room, *target, {255, 255, 255});
    destroyEvery(room, kCrystalPlusType);
    destroyEvery(room, kCrystalMinusType);
    destroyEvery(room, *target);
}

}  // namespace regolith::mechanisms
