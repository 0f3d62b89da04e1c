// Segment and point tests against placed sprite masks, to the pixel edge.
#include "engine/physics/line_test.h"

#include <gtest/gtest.h>

#include <cmath>
#include <ostream>

namespace regolith::physics {
namespace {

// Tests whether a point or a segment meets the solid pixels of a mask that has been moved, turned
// and scaled, and how a mask is made from alpha values. Small masks with known edges are placed in
// the room and probed a hundredth of a pixel to either side of them. The rule behind the expected
// results is that a pixel owns its left and top edges in sprite axes but not its right and bottom
// ones. Segments are also run backwards, since direction must not change the answer.
CollisionMask solidMask(int width, int height, float originX, float originY) {
    return {width, height, std::vector<std::uint8_t>(static_cast<std::size_t>(width * height), 1), originX,
            originY};
}

// Where a sprite point lands when drawn: scaled about the origin, then turned counter-clockwise
// on screen (y down), then moved to the placement.
Vec2 drawn(const MaskPlacement& p, float sx, float sy) {
    // At 90° the cosine is 0 and the sine 1, so a point 10 to the right of the origin lands 10
    // above the placement. The work is done in double and rounded to float only at the end.
    const double a = p.angleDeg * kPi / 180.0, c = std::cos(a), s = std::sin(a);
    const double vx = (sx - p.mask->originX) * p.scaleX, vy = (sy - p.mask->originY) * p.scaleY;
    return {static_cast<float>(p.x + c * vx + s * vy), static_cast<float>(p.y - s * vx + c * vy)};
}

TEST(LineTest, TurningIsCounterClockwiseOnScreen) {
    const CollisionMask bar = solidMask(10, 1, 0, 0);  // a bar pointing right from its origin
    // After the turn the bar covers x from 100 to 101 and y from 90 to 100. The two points
    // expected to miss are where it would lie unturned or turned the other way.
    const MaskPlacement turned{&bar, 100, 100, 90, 1, 1};
    EXPECT_TRUE(pointInMask({100.5f, 95}, turned));  // now it points up
    EXPECT_FALSE(pointInMask({105, 100.5f}, turned));
    EXPECT_FALSE(pointInMask({100.5f, 105}, turned));
}

// A 4 × 2 mask turned a quarter turn and scaled (2, 3) covers x in [100, 106) and y in (92, 100]:
// as with pixels, an edge belongs to the pixel after it in the sprite's own axes.
struct EdgeCase {
    const char* name;
    Vec2 from, to;
    bool hits;
    friend void PrintTo(const EdgeCase& c, std::ostream* out) { *out << c.name; }
};

class QuarterTurnEdges : public ::testing::TestWithParam<EdgeCase> {};

TEST_P(QuarterTurnEdges, MeetExactlyAtTheEdgeAndMissJustOutside) {
    const CollisionMask mask = solidMask(4, 2, 0, 0);
    // Scaling makes the mask 8 by 6. The turn then sends the sprite's x axis up the screen and its
    // y axis to the right, so the owned edges, at sprite x = 0 and y = 0, become the bottom one at
    // y = 100 and the left one at x = 100.
    const MaskPlacement placed{&mask, 100, 100, 90, 2, 3};
    const EdgeCase& c = GetParam();
    EXPECT_EQ(segmentHitsMask(c.from, c.to, placed), c.hits);
    EXPECT_EQ(segmentHitsMask(c.to, c.from, placed), c.hits) << "run backwards";
    // Every case starts outside and heads straight for an edge, so the segment hits exactly when
    // its end point is on the mask.
    EXPECT_EQ(pointInMask(c.to, placed), c.hits);
}

INSTANTIATE_TEST_SUITE_P(Edges, QuarterTurnEdges,
                         ::testing::Values(EdgeCase{"LeftEdgeReached", {80, 96}, {100, 96}, true},
                                           EdgeCase{"LeftEdgeMissed", {80, 96}, {99.99f, 96}, false},
                                           EdgeCase{"RightEdgeIsOutside", {120, 96}, {106, 96}, false},
                                           EdgeCase{"RightEdgeCrossed", {120, 96}, {105.99f, 96}, true},
                                           EdgeCase{"BottomEdgeReached", {103, 120}, {103, 100}, true},
                                           EdgeCase{"BottomEdgeMissed", {103, 120}, {103, 100.01f}, false},
                                           EdgeCase{"TopEdgeIsOutside", {103, 80}, {103, 92}, false},
                                           EdgeCase{"TopEdgeCrossed", {103, 80}, {103, 92.01f}, true}),
                         [](const auto& info) { return info.param.name; });

struct PlacementCase {
    const char* name;
    float angle, scaleX, scaleY;
    friend void PrintTo(const PlacementCase& c, std::ostream* out) { *out << c.name; }
};

class TurnedAndScaled : public ::testing::TestWithParam<PlacementCase> {};

// From outside each edge's middle, a segment stopping a hair short misses and one reaching a hair
// past meets; points do the same.
TEST_P(TurnedAndScaled, EachEdgeMeetsJustInsideAndMissesJustOutside) {
    const PlacementCase& c = GetParam();
    const CollisionMask mask = solidMask(5, 3, 2, 1);
    // The mask's origin is at (2, 1), not at a corner or the centre, so an error in the order of
    // scaling, turning and moving would shift the edges away from the expected places.
    const MaskPlacement placed{&mask, 300, 200, c.angle, c.scaleX, c.scaleY};
    const Vec2 centre = drawn(placed, 2.5f, 1.5f);
    const Vec2 middles[] = {drawn(placed, 0, 1.5f), drawn(placed, 5, 1.5f), drawn(placed, 2.5f, 0),
                            drawn(placed, 2.5f, 3)};
    // Far larger than the rounding of a float near 300, yet small enough to place the edge to a
    // hundredth of a pixel.
    constexpr float kHair = 0.01f;
    for (const Vec2& mid : middles) {
        const float dx = mid.x - centre.x, dy = mid.y - centre.y, length = std::hypot(dx, dy);
        // Taken from the drawn centre towards the drawn edge, so it points outwards for mirrored
        // placements too. Scaling happens before turning, so the direction also stands at right
        // angles to the edge.
        const Vec2 out{dx / length, dy / length};
        const Vec2 far{mid.x + out.x * 50, mid.y + out.y * 50};
        const Vec2 shortOf{mid.x + out.x * kHair, mid.y + out.y * kHair};
        const Vec2 past{mid.x - out.x * kHair, mid.y - out.y * kHair};
        EXPECT_FALSE(segmentHitsMask(far, shortOf, placed)) << mid.x << "," << mid.y;
        EXPECT_TRUE(segmentHitsMask(far, past, placed)) << mid.x << "," << mid.y;
        EXPECT_FALSE(pointInMask(shortOf, placed)) << mid.x << "," << mid.y;
        EXPECT_TRUE(pointInMask(past, placed)) << mid.x << "," << mid.y;
    }
}

INSTANTIATE_TEST_SUITE_P(Placements, TurnedAndScaled,
                         ::testing::Values(PlacementCase{"Plain", 0, 1, 1},
                                           PlacementCase{"Turned30", 30, 2, 0.5f},
                                           PlacementCase{"TurnedBack135", -135, 1.5f, 3},
                                           PlacementCase{"Mirrored", 200, -2, 1.25f}),
                         [](const auto& info) { return info.param.name; });

// One solid pixel covering [2, 3) × [2, 3), placed unturned at the room origin.
struct DiagonalCase {
    const char* name;
    Vec2 from, to;
    bool hits;
    friend void PrintTo(const DiagonalCase& c, std::ostream* out) { *out << c.name; }
};

class PixelWalk : public ::testing::TestWithParam<DiagonalCase> {};

TEST_P(PixelWalk, DecidesCornersAndEndPointsLikePixels) {
    CollisionMask mask{5, 5, std::vector<std::uint8_t>(25, 0), 0, 0};
    // Rows are stored one after another, so the index is y × width + x, here the pixel at (2, 2).
    mask.solid[2 * 5 + 2] = 1;
    const MaskPlacement placed{&mask, 0, 0, 0, 1, 1};
    const DiagonalCase& c = GetParam();
    EXPECT_EQ(segmentHitsMask(c.from, c.to, placed), c.hits);
    EXPECT_EQ(segmentHitsMask(c.to, c.from, placed), c.hits) << "run backwards";
}

// The diagonals turn on which corner is touched. The line y = x + 1 meets the pixel at (2, 3),
// which lies on an edge it does not own, so it misses; y = x + 0.99 reaches y = 3 at x = 2.01,
// having already passed through the pixel. The line x + y = 4 touches (2, 2), the corner the pixel
// does own, and hits.
INSTANTIATE_TEST_SUITE_P(
    Cases, PixelWalk,
    ::testing::Values(DiagonalCase{"DiagonalClipsTheCorner", {0, 0.99f}, {4, 4.99f}, true},
                      DiagonalCase{"DiagonalThroughTheFarCorner", {0, 1}, {4, 5}, false},
                      DiagonalCase{"DiagonalPastTheCorner", {0, 1.01f}, {4, 5.01f}, false},
                      DiagonalCase{"AntiDiagonalShortOfTheCorner", {0, 3.99f}, {3.99f, 0}, false},
                      DiagonalCase{"AntiDiagonalThroughTheOwnCorner", {0, 4}, {4, 0}, true},
                      DiagonalCase{"AntiDiagonalPastTheCorner", {0, 4.01f}, {4.01f, 0}, true},
                      DiagonalCase{"EndsOnTheLeftEdge", {0, 2.5f}, {2, 2.5f}, true},
                      DiagonalCase{"EndsShortOfTheLeftEdge", {0, 2.5f}, {1.99f, 2.5f}, false},
                      DiagonalCase{"EndsOnTheRightEdge", {4.5f, 2.5f}, {3, 2.5f}, false},
                      DiagonalCase{"EndsInsideTheRightEdge", {4.5f, 2.5f}, {2.99f, 2.5f}, true},
                      DiagonalCase{"FromFarAway", {-1e6f, 2.5f}, {1e6f, 2.5f}, true},
                      DiagonalCase{"FarAwayAndBeside", {-1e6f, 3.5f}, {1e6f, 3.5f}, false},
                      DiagonalCase{"WhollyInside", {2.2f, 2.2f}, {2.8f, 2.7f}, true},
                      DiagonalCase{"NoLengthInside", {2.5f, 2.5f}, {2.5f, 2.5f}, true},
                      DiagonalCase{"NoLengthOutside", {1.5f, 2.5f}, {1.5f, 2.5f}, false}),
    [](const auto& info) { return info.param.name; });

TEST(LineTest, PassesThroughHolesInTheMask) {
    const CollisionMask ring{3, 3, {1, 1, 1, 1, 0, 1, 1, 1, 1}, 0, 0};
    const MaskPlacement placed{&ring, 10, 10, 0, 10, 10};       // each pixel drawn 10 px wide
    EXPECT_FALSE(segmentHitsMask({21, 21}, {29, 28}, placed));  // the hole is [20, 30)²
    // The end at x = 30 is the first position past the hole and belongs to the solid column on the
    // right.
    EXPECT_TRUE(segmentHitsMask({21, 21}, {30, 25}, placed));
    EXPECT_FALSE(pointInMask({25, 25}, placed));
    // Maps back to (0.1, 2.9) in the sprite, inside the solid bottom left pixel.
    EXPECT_TRUE(pointInMask({11, 39}, placed));
}

TEST(LineTest, FlattenedOrMissingMaskMeetsNothing) {
    const CollisionMask mask = solidMask(4, 4, 0, 0);
    // A scale of zero leaves no area to meet and no way back from room to sprite coordinates. Each
    // axis is flattened in turn, then the mask is null, and then a coordinate is not a number; all
    // must report a miss.
    EXPECT_FALSE(segmentHitsMask({-10, 1}, {10, 1}, {&mask, 0, 0, 0, 0, 1}));
    EXPECT_FALSE(pointInMask({1, 1}, {&mask, 0, 0, 0, 1, 0}));
    EXPECT_FALSE(segmentHitsMask({-10, 1}, {10, 1}, {nullptr, 0, 0, 0, 1, 1}));
    EXPECT_FALSE(segmentHitsMask({NAN, 1}, {10, 1}, {&mask, 0, 0, 0, 1, 1}));
}

TEST(MaskFromAlpha, SolidFromTheThresholdUp) {
    const std::uint8_t alpha[] = {0, 127, 128, 255, 200, 10};
    const CollisionMask mask = maskFromAlpha(alpha, 3, 2, 1.5f, 0.5f);
    EXPECT_EQ(mask.width, 3);
    EXPECT_EQ(mask.height, 2);
    EXPECT_FLOAT_EQ(mask.originX, 1.5f);
    EXPECT_FLOAT_EQ(mask.originY, 0.5f);
    // The default threshold falls between 127, which stays clear, and 128, which counts as solid.
    EXPECT_EQ(mask.solid, (std::vector<std::uint8_t>{0, 0, 1, 1, 1, 0}));
    // With the threshold at 201 the alpha of 200 drops out and only 255 is left.
    EXPECT_EQ(maskFromAlpha(alpha, 3, 2, 0, 0, 201).solid, (std::vector<std::uint8_t>{0, 0, 0, 1, 0, 0}));
}

}  // namespace
}  // namespace regolith::physics
