#pragma once
// Where a particle meets one child of a Box2D shape. The particle moved this step from `from` to
// `to` while the shape moved from `before` to `xf`; the test sweeps that path in the shape's own
// frame, so that neither a fast particle nor a fast wall lets one pass the other between two steps.
// Edges and chains are walls with two sides: a particle stays on the side it came from.
#include <box2d/box2d.h>

namespace regolith::fluid {

struct SurfaceContact {
    b2Vec2 normal;  // out of the surface, towards the side the particle belongs on (world axes)
    float depth;    // how far along the normal `to` must move to keep its clearance
    float forced;   // the part of depth the particle must take whole: beyond it, it has crossed the surface
};

// reach: how near the surface a particle's centre is reported, depth measured from there; clearance:
// how close it may come, which a path may not pass within (the shape's skin is added to both).
bool touchSurface(const b2Shape& shape, int child, const b2Transform& before, const b2Transform& xf,
                  b2Vec2 from, b2Vec2 to, float reach, float clearance, SurfaceContact& contact);

}  // namespace regolith::fluid
