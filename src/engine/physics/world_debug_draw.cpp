// The debug view of World: what Box2D holds, drawn in room pixels.
#include <box2d/b2_body.h>
#include <box2d/b2_chain_shape.h>
#include <box2d/b2_circle_shape.h>
#include <box2d/b2_edge_shape.h>
#include <box2d/b2_fixture.h>
#include <box2d/b2_joint.h>
#include <box2d/b2_polygon_shape.h>
#include <box2d/b2_world.h>

#include "engine/physics/box2d_units.h"
#include "engine/physics/world.h"

namespace regolith::physics {

namespace {

constexpr float kCentreMarkRadiusPx = 2.0f;

// Takes points from the body's own metres to room pixels: b2Mul turns and shifts them by the
// body's transform, and only then are they scaled.
std::vector<Vec2> inRoom(const b2Transform& xf, const b2Vec2* local, int32 count) {
    std::vector<Vec2> out;
    out.reserve(static_cast<std::size_t>(count));
    for (int32 i = 0; i < count; ++i) out.push_back(toPixels(b2Mul(xf, local[i])));
    return out;
}

void drawFixture(DebugDrawer& out, const b2Fixture& fixture, const b2Transform& xf) {
    const b2Shape* shape = fixture.GetShape();
    switch (shape->GetType()) {
        case b2Shape::e_polygon: {
            const auto* polygon = static_cast<const b2PolygonShape*>(shape);
            out.polygon(inRoom(xf, polygon->m_vertices, polygon->m_count), true);
            break;
        }
        case b2Shape::e_chain: {
            const auto* chain = static_cast<const b2ChainShape*>(shape);
            // A looped chain already stores its first vertex again at the end, so these points
            // close the loop by themselves.
            out.polygon(inRoom(xf, chain->m_vertices, chain->m_count), false);
            break;
        }
        case b2Shape::e_circle: {
            // The spoke shows the body turning.
            const auto* circle = static_cast<const b2CircleShape*>(shape);
            const b2Vec2 centre = b2Mul(xf, circle->m_p);
            out.circle(toPixels(centre), toPixels(circle->m_radius));
            // The rotated x axis has length 1, so the spoke ends on the rim; at angle 0 it points
            // right.
            out.segment(toPixels(centre), toPixels(centre + circle->m_radius * xf.q.GetXAxis()));
            break;
        }
        case b2Shape::e_edge: {
            const auto* edge = static_cast<const b2EdgeShape*>(shape);
            out.segment(toPixels(b2Mul(xf, edge->m_vertex1)), toPixels(b2Mul(xf, edge->m_vertex2)));
            break;
        }
        // Not a real shape, only the enum's count; it is listed so that the switch names every
        // enumerator.
        case b2Shape::e_typeCount:
            break;
    }
}

}  // namespace

// Walks Box2D's own lists rather than bodies_, so bodies made by others in the same world are
// drawn too. The bits of layers are tested one by one and can be combined.
void World::debugDraw(DebugDrawer& out, unsigned layers) const {
    for (const b2Body* b = world_->GetBodyList(); b != nullptr; b = b->GetNext()) {
        if ((layers & kDrawShapes) != 0)
            for (const b2Fixture* f = b->GetFixtureList(); f != nullptr; f = f->GetNext())
                drawFixture(out, *f, b->GetTransform());
        // This is the centre of mass, which can lie away from the origin that position() reports.
        if ((layers & kDrawCentres) != 0) out.circle(toPixels(b->GetWorldCenter()), kCentreMarkRadiusPx);
    }
    if ((layers & kDrawJoints) == 0) return;
    for (b2Joint* j = world_->GetJointList(); j != nullptr; j = j->GetNext()) {
        const Vec2 originA = toPixels(j->GetBodyA()->GetPosition());
        const Vec2 originB = toPixels(j->GetBodyB()->GetPosition());
        const Vec2 anchorA = toPixels(j->GetAnchorA());
        const Vec2 anchorB = toPixels(j->GetAnchorB());
        // The path runs from origin to anchor to anchor to origin. A revolute joint's anchors
        // coincide, so its middle segment has practically no length; on a distance joint it spans
        // the gap being held.
        out.segment(originA, anchorA);
        out.segment(anchorA, anchorB);
        out.segment(anchorB, originB);
    }
}

}  // namespace regolith::physics
