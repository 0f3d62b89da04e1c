#pragma once
// Room units <-> Box2D vectors, for the physics layer's own sources. Box2D's axes are the room's
// (y down), so only the length unit changes.
#include <box2d/b2_math.h>

#include "engine/physics/units.h"

namespace regolith::physics {

inline b2Vec2 toMetres(Vec2 px) {
    return {toMetres(px.x), toMetres(px.y)};
}
inline Vec2 toPixels(b2Vec2 metres) {
    return {toPixels(metres.x), toPixels(metres.y)};
}
// Forces, impulses and unit axes keep their values.
inline b2Vec2 asB2(Vec2 v) {
    return {v.x, v.y};
}
inline Vec2 fromB2(b2Vec2 v) {
    return {v.x, v.y};
}

}  // namespace regolith::physics
