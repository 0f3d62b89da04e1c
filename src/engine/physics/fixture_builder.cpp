/*
 * Builds Box2D fixtures on a body from circles, boxes, outlines and chains given in the body's own
 * pixel frame. Boxes are turned into corner lists and take the polygon path, where near-duplicate
 * points go first, then the outline is split into convex pieces and each piece becomes a fixture.
 * Chains are thinned the same way but attached twice, once in each direction. Conversion to metres
 * comes last, so the cleaning limits are pixel values. An empty result means nothing was big
 * enough to attach.
 */
#include "engine/physics/fixture_builder.h"

#include <box2d/b2_chain_shape.h>
#include <box2d/b2_circle_shape.h>
#include <box2d/b2_polygon_shape.h>

#include <algorithm>

#include "engine/physics/box2d_units.h"
#include "engine/physics/convex_split.h"
#include "engine/physics/outline.h"

namespace regolith::physics {

namespace {

// Box2D asserts on chain points closer than its linear slop and welds polygon corners closer than
// half of it; twice the slop leaves room for rounding.
constexpr float kMinPointSpacingPx = 2.0f * toPixels(b2_linearSlop);
// Box2D asserts on polygons whose area is near zero; far below anything a player could see.
constexpr double kMinPieceAreaPx2 = 0.01;

// CreateFixture clones the shape, so callers may pass one from their own stack; the body owns the
// fixture that comes back. Damping belongs to the body in Box2D, so the material's damping values
// are not applied here.
b2Fixture* attach(b2Body& body, const b2Shape& shape, const Surface& surface) {
    b2FixtureDef def;
    def.shape = &shape;
    def.density = surface.material.density;
    def.friction = surface.material.friction;
    def.restitution = surface.material.restitution;
    def.isSensor = surface.sensor;
    def.filter.categoryBits = surface.filter.category;
    def.filter.maskBits = surface.filter.mask;
    def.filter.groupIndex = surface.filter.group;
    return body.CreateFixture(&def);
}

std::vector<b2Vec2> inMetres(const std::vector<Vec2>& px) {
    std::vector<b2Vec2> out;
    out.reserve(px.size());
    for (const Vec2& p : px) out.push_back(toMetres(p));
    return out;
}

// Needs at least two points, or three for a loop, which CreateLoop closes itself without the first
// point being repeated.
b2Fixture* attachChainOneWay(b2Body& body, const std::vector<b2Vec2>& points, bool loop,
                             const Surface& surface) {
    b2ChainShape chain;
    if (loop) {
        chain.CreateLoop(points.data(), static_cast<int32>(points.size()));
    } else {
        // Ghost vertices continue the end segments straight on, so nothing catches on the ends.
        const b2Vec2 before = 2.0f * points.front() - points[1];
        // For points (0,0) and (1,0) the ghosts are (-1,0) and (2,0).
        const b2Vec2 after = 2.0f * points.back() - points[points.size() - 2];
        chain.CreateChain(points.data(), static_cast<int32>(points.size()), before, after);
    }
    return attach(body, chain, surface);
}

std::vector<b2Fixture*> attachBox(b2Body& body, const ShapeSpec& box, const Surface& surface) {
    const b2Rot turn(toRadians(box.angle));
    // Still pixels despite the Box2D type: attachPolygon does the conversion, so converting here
    // would shrink the box twice. With y down, b2Mul turns clockwise on screen: at 90 degrees the
    // corner (-10,-5) lands on (5,-10).
    const b2Vec2 centre = asB2(box.centre);
    std::vector<Vec2> corners;
    for (const auto& [sx, sy] : {std::pair{-1.0f, -1.0f}, {1.0f, -1.0f}, {1.0f, 1.0f}, {-1.0f, 1.0f}})
        corners.push_back(fromB2(centre + b2Mul(turn, b2Vec2(sx * box.halfWidth, sy * box.halfHeight))));
    return attachPolygon(body, corners, surface);
}

std::vector<b2Fixture*> attachCircle(b2Body& body, const ShapeSpec& circle, const Surface& surface) {
    if (circle.radius <= 0.0f) return {};
    b2CircleShape shape;
    shape.m_p = toMetres(circle.centre);
    shape.m_radius = toMetres(circle.radius);
    return {attach(body, shape, surface)};
}

}  // namespace

std::vector<b2Fixture*> attachShape(b2Body& body, const ShapeSpec& shape, const Surface& surface) {
    switch (shape.kind) {
        case ShapeSpec::Kind::Circle:
            return attachCircle(body, shape, surface);
        case ShapeSpec::Kind::Box:
            return attachBox(body, shape, surface);
        case ShapeSpec::Kind::Polygon:
            return attachPolygon(body, shape.points, surface);
    }
    // Reached only by a kind outside the enum.
    return {};
}

std::vector<b2Fixture*> attachPolygon(b2Body& body, const std::vector<Vec2>& outlinePx,
                                      const Surface& surface) {
    const std::vector<Vec2> outline = withoutNearDuplicates(outlinePx, kMinPointSpacingPx, true);
    std::vector<b2Fixture*> fixtures;
    // Even a convex outline may give several fixtures: twelve corners exceed Box2D's default limit
    // of eight.
    for (const std::vector<Vec2>& piece : splitIntoConvex(outline, b2_maxPolygonVertices, kMinPieceAreaPx2)) {
        const std::vector<b2Vec2> corners = inMetres(piece);
        b2PolygonShape shape;
        shape.Set(corners.data(), static_cast<int32>(corners.size()));
        fixtures.push_back(attach(body, shape, surface));
    }
    return fixtures;
}

// The two fixtures belong together: destroying just one leaves the chain open from one side.
std::vector<b2Fixture*> attachChain(b2Body& body, const std::vector<Vec2>& pointsPx, bool closed,
                                    const Surface& surface) {
    const std::vector<Vec2> kept = withoutNearDuplicates(pointsPx, kMinPointSpacingPx, closed);
    if (kept.size() < 2) return {};
    // A chain collides only with what lies to one side of its run; the same chain run backwards
    // covers the other side.
    std::vector<b2Vec2> points = inMetres(kept);
    // A closed outline thinned to two points is attached as an open segment, since a loop needs
    // three.
    const bool loop = closed && points.size() >= 3;
    std::vector<b2Fixture*> fixtures{attachChainOneWay(body, points, loop, surface)};
    std::reverse(points.begin(), points.end());
    fixtures.push_back(attachChainOneWay(body, points, loop, surface));
    return fixtures;
}

}  // namespace regolith::physics
