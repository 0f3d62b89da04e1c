#pragma once
// Splits a simple outline, convex or not, into convex pieces that Box2D can take: ear clipping into
// triangles, then merging neighbours back together while the union stays convex and small enough
// (Hertel-Mehlhorn). Pure geometry in pixels.
#include <cstddef>
#include <vector>

#include "engine/physics/units.h"

namespace regolith::physics {

// The outline has no repeated points (see withoutNearDuplicates) and may run either way round.
// Pieces have at most maxVertices (>= 3) corners, all run the outline's positive way (positive
// signedArea), and those smaller than minPieceArea are left out, so a degenerate outline gives
// none. A self-crossing outline still gives pieces, but they need not cover it exactly.
std::vector<std::vector<Vec2>> splitIntoConvex(const std::vector<Vec2>& outline, std::size_t maxVertices,
                                               double minPieceArea);

}  // namespace regolith::physics
