/*
 * Builds closed outlines as plain lists of points, without repeating the first point at the end,
 * and pairs each with a label and an area known from its geometry. Tests can walk the table from
 * knownOutlines and compare a computed area with the stored one. The table mixes concave and
 * convex shapes, and one shape appears in both windings.
 */
#pragma once
// Outlines with known areas, in pixels, for the polygon tests.
#include <algorithm>
#include <cmath>
#include <ostream>
#include <vector>

#include "engine/physics/units.h"

namespace regolith::physics::testing {

struct KnownOutline {
    const char* name;
    std::vector<Vec2> points;
    float area;  // px²
    friend void PrintTo(const KnownOutline& c, std::ostream* out) { *out << c.name; }
};

// 30 × 30 with a 20 × 20 bite out of its top right.
inline std::vector<Vec2> lShape() {
    return {{0, 0}, {10, 0}, {10, 20}, {30, 20}, {30, 30}, {0, 30}};
}

// Takes the list by value, so the caller's outline keeps its order; the same shape comes back
// wound the other way.
inline std::vector<Vec2> reversed(std::vector<Vec2> v) {
    std::reverse(v.begin(), v.end());
    return v;
}

inline std::vector<Vec2> regularPolygon(int corners, float radius) {
    std::vector<Vec2> out;
    for (int i = 0; i < corners; ++i) {
        const float a = 2 * kPi * static_cast<float>(i) / static_cast<float>(corners);
        out.push_back({radius * std::cos(a), radius * std::sin(a)});
    }
    return out;
}

// Five points of radius 20 with notches of radius 8 between them.
inline std::vector<Vec2> star() {
    std::vector<Vec2> v;
    for (int i = 0; i < 10; ++i) {
        const float r = i % 2 == 0 ? 20.0f : 8.0f, a = kPi * static_cast<float>(i) / 5;
        v.push_back({r * std::sin(a), -r * std::cos(a)});
    }
    return v;
}

inline std::vector<KnownOutline> knownOutlines() {
    // The comb is 50 × 30 less two 10 × 20 gaps: 1500 - 400 = 1100. The 12-gon is 12 triangles of
    // 0.5 * 20 * 20 * sin(30°) = 100.
    return {
        {"ConcaveL", lShape(), 500},
        {"ConcaveLOtherWayRound", reversed(lShape()), 500},
        {"Comb",
         {{0, 0},
          {10, 0},
          {10, 20},
          {20, 20},
          {20, 0},
          {30, 0},
          {30, 20},
          {40, 20},
          {40, 0},
          {50, 0},
          {50, 30},
          {0, 30}},
         1100},
        {"ConvexWithMoreCornersThanBox2dTakes", regularPolygon(12, 20), 1200},
        {"Star", star(), 10 * 0.5f * 20 * 8 * std::sin(kPi / 5)},
    };
}

}  // namespace regolith::physics::testing
