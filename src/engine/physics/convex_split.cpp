#include "engine/physics/convex_split.h"

#include <algorithm>
#include <cmath>
#include <numeric>
#include <optional>

#include "engine/physics/outline.h"

namespace regolith::physics {

namespace {

using Piece = std::vector<std::size_t>;  // indices into the outline, positive winding

// Rounding can make a straight run look a hair concave; this much (px²) still counts as straight.
constexpr double kStraightTolerance = 1e-6;

double cross(Vec2 o, Vec2 a, Vec2 b) {
    return (static_cast<double>(a.x) - o.x) * (static_cast<double>(b.y) - o.y) -
           (static_cast<double>(a.y) - o.y) * (static_cast<double>(b.x) - o.x);
}

bool inOrOnTriangle(Vec2 p, Vec2 a, Vec2 b, Vec2 c) {
    return cross(a, b, p) >= 0.0 && cross(b, c, p) >= 0.0 && cross(c, a, p) >= 0.0;
}

// A corner whose triangle holds no other corner of the remaining ring can be cut off.
bool isEar(const std::vector<Vec2>& pts, const std::vector<std::size_t>& ring, std::size_t i) {
    const std::size_t m = ring.size();
    const std::size_t prev = ring[(i + m - 1) % m], cur = ring[i], next = ring[(i + 1) % m];
    for (std::size_t other : ring) {
        if (other == prev || other == cur || other == next) continue;
        if (inOrOnTriangle(pts[other], pts[prev], pts[cur], pts[next])) return false;
    }
    return true;
}

std::vector<Piece> triangulate(const std::vector<Vec2>& pts, double minPieceArea) {
    std::vector<std::size_t> ring(pts.size());
    std::iota(ring.begin(), ring.end(), std::size_t{0});
    std::vector<Piece> triangles;
    while (ring.size() >= 3) {
        const std::size_t m = ring.size();
        std::optional<std::size_t> cut, anyConvex;
        bool keepTriangle = true;
        for (std::size_t i = 0; i < m && !cut; ++i) {
            const double twiceArea = cross(pts[ring[(i + m - 1) % m]], pts[ring[i]], pts[ring[(i + 1) % m]]);
            if (std::abs(twiceArea) < 2.0 * minPieceArea) {
                // A corner on a straight run (or a needle) adds nothing: drop it, keep no triangle.
                cut = i;
                keepTriangle = false;
            } else if (twiceArea > 0.0) {
                if (!anyConvex) anyConvex = i;
                if (isEar(pts, ring, i)) cut = i;
            }
        }
        // A self-crossing outline can run out of clean ears; cutting a convex corner keeps going.
        if (!cut) cut = anyConvex;
        if (!cut) break;
        const std::size_t i = *cut;
        if (keepTriangle) triangles.push_back({ring[(i + m - 1) % m], ring[i], ring[(i + 1) % m]});
        ring.erase(ring.begin() + static_cast<std::ptrdiff_t>(i));
    }
    return triangles;
}

bool isConvex(const std::vector<Vec2>& pts, const Piece& piece) {
    const std::size_t n = piece.size();
    for (std::size_t i = 0; i < n; ++i)
        if (cross(pts[piece[i]], pts[piece[(i + 1) % n]], pts[piece[(i + 2) % n]]) < -kStraightTolerance)
            return false;
    return true;
}

// The union of two pieces that share an edge, when it is convex and small enough.
std::optional<Piece> merged(const std::vector<Vec2>& pts, const Piece& p, const Piece& q,
                            std::size_t maxVertices) {
    if (p.size() + q.size() - 2 > maxVertices) return std::nullopt;
    for (std::size_t i = 0; i < p.size(); ++i) {
        const std::size_t a = p[i], b = p[(i + 1) % p.size()];
        for (std::size_t j = 0; j < q.size(); ++j) {
            if (q[j] != b || q[(j + 1) % q.size()] != a) continue;
            // p from b round to a, then q's corners strictly between a and b.
            Piece joined;
            for (std::size_t k = 0; k < p.size(); ++k) joined.push_back(p[(i + 1 + k) % p.size()]);
            for (std::size_t k = 2; k < q.size(); ++k) joined.push_back(q[(j + k) % q.size()]);
            if (isConvex(pts, joined)) return joined;
            return std::nullopt;
        }
    }
    return std::nullopt;
}

void mergeNeighbours(const std::vector<Vec2>& pts, std::vector<Piece>& pieces, std::size_t maxVertices) {
    for (bool mergedAny = true; mergedAny;) {
        mergedAny = false;
        for (std::size_t i = 0; i < pieces.size(); ++i) {
            for (std::size_t j = i + 1; j < pieces.size();) {
                if (auto joined = merged(pts, pieces[i], pieces[j], maxVertices)) {
                    pieces[i] = std::move(*joined);
                    pieces.erase(pieces.begin() + static_cast<std::ptrdiff_t>(j));
                    mergedAny = true;
                } else {
                    ++j;
                }
            }
        }
    }
}

}  // namespace

std::vector<std::vector<Vec2>> splitIntoConvex(const std::vector<Vec2>& outline, std::size_t maxVertices,
                                               double minPieceArea) {
    std::vector<Vec2> pts = outline;
    if (signedArea(pts) < 0.0) std::reverse(pts.begin(), pts.end());

    std::vector<Piece> pieces = triangulate(pts, minPieceArea);
    mergeNeighbours(pts, pieces, maxVertices);

    std::vector<std::vector<Vec2>> out;
    for (const Piece& piece : pieces) {
        std::vector<Vec2> corners;
        for (std::size_t index : piece) corners.push_back(pts[index]);
        if (signedArea(corners) >= minPieceArea) out.push_back(std::move(corners));
    }
    return out;
}

}  // namespace regolith::physics
