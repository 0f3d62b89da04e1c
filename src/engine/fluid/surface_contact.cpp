#include "engine/fluid/surface_contact.h"

#include <algorithm>
#include <cmath>

namespace regolith::fluid {

namespace {

// Contacts computed in the shape's own frame; touchSurface turns the normal into world axes.
struct LocalContact {
    b2Vec2 normal;
    float depth;
    float forced;
};

// A particle pushed back across a wall ends a little short of the line rather than on it, so that
// its side is never in doubt at the next step.
constexpr float kSideMargin = 0.1f;

// Nearer the outline than this share of the clearance, the direction from the outline is rounding.
constexpr float kOnOutline = 1e-3f;

float faceSeparation(const b2PolygonShape& polygon, b2Vec2 p, int& face) {
    float best = -b2_maxFloat;
    for (int k = 0; k < polygon.m_count; ++k) {
        const float s = b2Dot(polygon.m_normals[k], p - polygon.m_vertices[k]);
        if (s > best) best = s, face = k;
    }
    return best;
}

// Distance from p to the polygon's outline, the nearest outline point and the face it lies on, for
// p outside.
float outlineDistance(const b2PolygonShape& polygon, b2Vec2 p, b2Vec2& nearest, int& face) {
    float best = b2_maxFloat;
    for (int k = 0; k < polygon.m_count; ++k) {
        const b2Vec2 a = polygon.m_vertices[k], b = polygon.m_vertices[(k + 1) % polygon.m_count];
        const b2Vec2 e = b - a;
        const float t = std::clamp(b2Dot(p - a, e) / std::max(b2Dot(e, e), b2_epsilon), 0.0f, 1.0f);
        const b2Vec2 q = a + t * e;
        const float d = b2Distance(p, q);
        if (d < best) best = d, nearest = q, face = k;
    }
    return best;
}

// The face through which the segment from -> to enters the polygon, or -1 when it does not.
int entryFace(const b2PolygonShape& polygon, b2Vec2 from, b2Vec2 to) {
    float lower = 0.0f, upper = 1.0f;
    int face = -1;
    const b2Vec2 d = to - from;
    for (int k = 0; k < polygon.m_count; ++k) {
        const float numerator = b2Dot(polygon.m_normals[k], polygon.m_vertices[k] - from);
        const float denominator = b2Dot(polygon.m_normals[k], d);
        if (denominator == 0.0f) {
            if (numerator < 0.0f) return -1;
            continue;
        }
        const float t = numerator / denominator;
        if (denominator < 0.0f && t > lower) {
            lower = t, face = k;
        } else if (denominator > 0.0f && t < upper) {
            upper = t;
        }
        if (upper < lower) return -1;
    }
    return face;
}

bool touchPolygon(const b2PolygonShape& polygon, b2Vec2 from, b2Vec2 to, float clearance, LocalContact& c) {
    clearance += polygon.m_radius;
    int face = 0;
    const float toSeparation = faceSeparation(polygon, to, face);
    int ignored = 0;
    const bool cameFromOutside = faceSeparation(polygon, from, ignored) >= 0.0f;
    // A path that went into the polygon leaves it the way it came, wherever it ended: inside, clear
    // beyond a thin wall, or within the clearance of the wall's far side. Pushed out of the nearest
    // face instead, a fast particle would be put out on the far side of a wall it went through.
    const int entry = cameFromOutside ? entryFace(polygon, from, to) : -1;
    if (entry >= 0) {
        // Only a particle that went right through must be put back whole; one that is still inside
        // shares the push with a dynamic body like any other contact.
        const b2Vec2 n = polygon.m_normals[entry];
        const float behind = -b2Dot(n, to - polygon.m_vertices[entry]);
        const float forced = toSeparation >= 0.0f ? std::max(behind + kSideMargin * clearance, 0.0f) : 0.0f;
        c = {n, clearance + behind, forced};
        return true;
    }
    if (toSeparation < 0.0f) {
        c = {polygon.m_normals[face], clearance - toSeparation, 0.0f};
        return true;
    }
    if (toSeparation >= clearance) return false;
    b2Vec2 nearest(0.0f, 0.0f);
    const float d = outlineDistance(polygon, to, nearest, face);
    if (d >= clearance) return false;
    // A particle on the outline, within rounding, takes its face's normal: the difference of two
    // points that nearly coincide points anywhere, and a whole clearance pushed that way puts a
    // particle touching a thin strip inside it, from where it leaves by the strip's far face.
    const b2Vec2 n = d > kOnOutline * clearance ? (1.0f / d) * (to - nearest) : polygon.m_normals[face];
    c = {n, clearance - d, 0.0f};
    return true;
}

bool touchCircle(const b2CircleShape& circle, b2Vec2 from, b2Vec2 to, float clearance, LocalContact& c) {
    const float reach = clearance + circle.m_radius;
    const b2Vec2 offset = to - circle.m_p;
    const float d = offset.Length();
    if (d < reach) {
        const b2Vec2 n = d > b2_epsilon ? (1.0f / d) * offset : b2Vec2(0.0f, -1.0f);
        c = {n, reach - d, 0.0f};
        return true;
    }
    // Clear at the end: did the path cross the disc on the way?
    const b2Vec2 path = to - from;
    const float length2 = b2Dot(path, path);
    if (length2 <= b2_epsilon) return false;
    const float t = std::clamp(b2Dot(circle.m_p - from, path) / length2, 0.0f, 1.0f);
    const b2Vec2 closest = from + t * path;
    if (b2Distance(closest, circle.m_p) >= circle.m_radius ||
        (from - circle.m_p).Length() < circle.m_radius) {
        return false;
    }
    b2Vec2 n = from - circle.m_p;
    n.Normalize();
    const float behind = -b2Dot(n, offset) + circle.m_radius;
    c = {n, reach - circle.m_radius + behind, behind + kSideMargin * clearance};
    return true;
}

// A path that ends clear of a wall's open end but went by it nearer than `hold` touched it on the way
// (through a gap narrower than a particle between the end and another wall, say). It leaves the way
// it came, from where it first came that near, as a path through a polygon does.
bool passedEnd(b2Vec2 end, b2Vec2 from, b2Vec2 to, float clearance, float hold, LocalContact& c) {
    const b2Vec2 path = to - from;
    const float length2 = b2Dot(path, path);
    if (length2 <= b2_epsilon) return false;
    const float t = b2Dot(end - from, path) / length2;
    if (t <= 0.0f || t >= 1.0f || b2Distance(from, end) < hold) return false;
    const float miss = b2Distance(from + t * path, end);
    if (miss >= hold) return false;
    const float back = std::sqrt((hold * hold - miss * miss) / length2);
    b2Vec2 n = from + (t - back) * path - end;
    n.Normalize();
    const float height = b2Dot(n, to - end);
    c = {n, clearance - height, hold - height};
    return true;
}

// Ends shared with a neighbouring link of a chain are not rounded for a particle that crossed this
// link's line: the neighbour it really crossed puts it back, and a cap here would push it onwards.
struct SegmentEnds {
    bool sharedStart = false, sharedEnd = false;
};

bool touchSegment(b2Vec2 v1, b2Vec2 v2, float skin, b2Vec2 from, b2Vec2 to, float clearance, float hold,
                  SegmentEnds ends, LocalContact& c) {
    clearance += skin;
    hold += skin;
    const b2Vec2 e = v2 - v1;
    const float length2 = b2Dot(e, e);
    if (length2 <= b2_epsilon) return false;
    b2Vec2 n(e.y, -e.x);
    n *= 1.0f / std::sqrt(length2);
    const float s0 = b2Dot(n, from - v1), s1 = b2Dot(n, to - v1);
    const float side = s0 > 0.0f ? 1.0f : s0 < 0.0f ? -1.0f : (s1 <= 0.0f ? 1.0f : -1.0f);
    const float height = side * s1;  // of `to` above the wall, on the particle's own side
    if (height >= clearance) return false;
    const bool crossed = height < 0.0f;
    const b2Vec2 foot = crossed ? from + (s0 / (s0 - s1)) * (to - from) : to;
    const float u = b2Dot(foot - v1, e) / length2;
    if (u >= 0.0f && u <= 1.0f) {
        const float forced = crossed ? -height + kSideMargin * clearance : 0.0f;
        c = {side * n, clearance - height, forced};
        return true;
    }
    // Past an end: the wall's end is a rounded cap.
    const bool shared = u < 0.0f ? ends.sharedStart : ends.sharedEnd;
    if (crossed && shared) return false;
    const b2Vec2 cap = u < 0.0f ? v1 : v2;
    const b2Vec2 offset = to - cap;
    const float d = offset.Length();
    if (!shared && d >= hold && passedEnd(cap, from, to, clearance, hold, c)) return true;
    if (d >= clearance) return false;
    c = {d > b2_epsilon ? (1.0f / d) * offset : side * n, clearance - d, 0.0f};
    return true;
}

}  // namespace

bool touchSurface(const b2Shape& shape, int child, const b2Transform& before, const b2Transform& xf,
                  b2Vec2 from, b2Vec2 to, float reach, float clearance, SurfaceContact& contact) {
    const b2Vec2 localFrom = b2MulT(before, from), localTo = b2MulT(xf, to);
    LocalContact local{};
    bool touching = false;
    switch (shape.GetType()) {
        case b2Shape::e_polygon:
            touching =
                touchPolygon(static_cast<const b2PolygonShape&>(shape), localFrom, localTo, reach, local);
            break;
        case b2Shape::e_circle:
            touching =
                touchCircle(static_cast<const b2CircleShape&>(shape), localFrom, localTo, reach, local);
            break;
        case b2Shape::e_edge: {
            const auto& edge = static_cast<const b2EdgeShape&>(shape);
            touching = touchSegment(edge.m_vertex1, edge.m_vertex2, edge.m_radius, localFrom, localTo, reach,
                                    clearance, {}, local);
            break;
        }
        case b2Shape::e_chain: {
            const auto& chain = static_cast<const b2ChainShape&>(shape);
            b2EdgeShape edge;
            chain.GetChildEdge(&edge, child);
            const bool loop = chain.m_vertices[0] == chain.m_vertices[chain.m_count - 1];
            const SegmentEnds ends{loop || child > 0, loop || child < chain.GetChildCount() - 1};
            touching = touchSegment(edge.m_vertex1, edge.m_vertex2, edge.m_radius, localFrom, localTo, reach,
                                    clearance, ends, local);
            break;
        }
        default:
            break;
    }
    if (!touching) return false;
    contact = {b2Mul(xf.q, local.normal), local.depth, std::min(local.forced, local.depth)};
    return true;
}

}  // namespace regolith::fluid
