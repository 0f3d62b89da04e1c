// Outline clean-up and the convex split, checked as plain geometry.
#include "engine/physics/convex_split.h"

#include <gtest/gtest.h>

#include "engine/physics/outline.h"
#include "physics/outlines.h"

namespace regolith::physics {
namespace {

using testing::KnownOutline;

// Takes the cross product of each two neighbouring edges, wrapping round at the end. For (0,0),
// (10,0), (10,10) it is 100, a turn the positive way. The small tolerance lets straight corners
// pass, and doubles keep rounding below it.
bool isConvexPositive(const std::vector<Vec2>& piece) {
    const std::size_t n = piece.size();
    for (std::size_t i = 0; i < n; ++i) {
        const Vec2 a = piece[i], b = piece[(i + 1) % n], c = piece[(i + 2) % n];
        const double turn =
            (double(b.x) - a.x) * (double(c.y) - b.y) - (double(b.y) - a.y) * (double(c.x) - b.x);
        if (turn < -1e-6) return false;
    }
    return true;
}

class Split : public ::testing::TestWithParam<KnownOutline> {};

TEST_P(Split, PiecesAreConvexSmallEnoughAndCoverTheArea) {
    const KnownOutline& c = GetParam();
    // Three allows nothing but triangles, while 8 is Box2D's usual limit for a polygon.
    for (std::size_t maxVertices : {3u, 5u, 8u}) {
        const auto pieces = splitIntoConvex(c.points, maxVertices, 0.01);
        ASSERT_FALSE(pieces.empty());
        double total = 0;
        for (const auto& piece : pieces) {
            EXPECT_GE(piece.size(), 3u);
            EXPECT_LE(piece.size(), maxVertices);
            EXPECT_TRUE(isConvexPositive(piece));
            EXPECT_GT(signedArea(piece), 0.0);
            total += signedArea(piece);
        }
        // A gap would make the sum too small and an overlap too large. The tolerance grows with
        // the outline's area.
        EXPECT_NEAR(total, c.area, c.area * 1e-5) << "at most " << maxVertices << " corners";
    }
}

INSTANTIATE_TEST_SUITE_P(Shapes, Split, ::testing::ValuesIn(testing::knownOutlines()),
                         [](const auto& info) { return info.param.name; });

TEST(Split, ConvexOutlineThatFitsStaysOnePiece) {
    const auto pieces = splitIntoConvex(testing::regularPolygon(8, 10), 8, 0.01);
    ASSERT_EQ(pieces.size(), 1u);
    EXPECT_EQ(pieces[0].size(), 8u);
}

TEST(Split, MergesTrianglesBackAsFarAsItMay) {
    // Two convex quarters of the L at most: it cannot be one convex piece.
    EXPECT_EQ(splitIntoConvex(testing::lShape(), 8, 0.01).size(), 2u);
    // One cut adds its two ends to both sides, so 12 corners become 14 in total, for example 7 and
    // 7. Two pieces of at most 8 can hold that, one cannot.
    EXPECT_EQ(splitIntoConvex(testing::regularPolygon(12, 20), 8, 0.01).size(), 2u);
}

TEST(Split, DegenerateOutlinesGiveNothing) {
    // No points, one point, a segment, four points on one line, and a triangle whose area of 0.005
    // is below the 0.01 passed in.
    const std::vector<std::vector<Vec2>> degenerate = {
        {}, {{1, 1}}, {{0, 0}, {5, 5}}, {{0, 0}, {5, 5}, {10, 10}, {3, 3}}, {{0, 0}, {0.1f, 0}, {0, 0.1f}},
    };
    for (const auto& outline : degenerate) EXPECT_TRUE(splitIntoConvex(outline, 8, 0.01).empty());
}

TEST(Split, SelfCrossingOutlineStillEndsWithConvexPieces) {
    // The first and third sides cross at (10, 10), so the signed area is 0 and no total can be
    // checked, just the shape of the pieces.
    const std::vector<Vec2> bowTie{{0, 0}, {20, 20}, {20, 0}, {0, 20}};
    for (const auto& piece : splitIntoConvex(bowTie, 8, 0.01)) EXPECT_TRUE(isConvexPositive(piece));
}

TEST(Outline, NearDuplicatesAndTheClosingRepeatAreDropped) {
    const std::vector<Vec2> points{{0, 0}, {0.05f, 0}, {10, 0}, {10, 10}, {10, 10.01f}, {0.02f, 0.01f}};
    const auto open = withoutNearDuplicates(points, 0.1f, false);
    ASSERT_EQ(open.size(), 4u);
    EXPECT_FLOAT_EQ(open[1].x, 10.0f);
    EXPECT_FLOAT_EQ(open[3].x, 0.02f);  // an open chain may end where it began
    // As a closed outline the last point is about 0.02 from the first, under the 0.1 limit, so it
    // goes too.
    EXPECT_EQ(withoutNearDuplicates(points, 0.1f, true).size(), 3u);
}

TEST(Outline, SignedAreaIsPositiveClockwiseOnScreen) {
    const std::vector<Vec2> clockwise{{0, 0}, {10, 0}, {10, 10}, {0, 10}};  // right, then down
    EXPECT_DOUBLE_EQ(signedArea(clockwise), 100.0);
    // The same corners the other way round change just the sign.
    EXPECT_DOUBLE_EQ(signedArea(testing::reversed(clockwise)), -100.0);
}

}  // namespace
}  // namespace regolith::physics
