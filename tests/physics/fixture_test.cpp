// Fixtures added to bodies after they are made, and the outlines that become them.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <ostream>

#include "physics/outlines.h"
#include "physics/world_helpers.h"

namespace regolith::physics {
namespace {

using testing::boxBody;
using testing::KnownOutline;
using testing::knownOutlines;
using testing::lShape;
using testing::polygonBody;
using testing::RecordingDrawer;
using testing::shapelessBody;
using testing::stepFrames;

// Tests fixtures through what a caller can observe: a body's mass, the outlines drawn for it and
// where it comes to rest. Polygons go in by both routes, within the body's spec and through
// addFixture, while chains are added to a body that already exists. Bounds let a test compare a
// drawn shape without depending on which point its outline starts from. Lengths are in pixels at
// 10 px to the metre, so at density 1 a 10 px square weighs 1 kg.
struct Bounds {
    float left, top, right, bottom;
};

// Starts from the first point, so the list must not be empty. With y growing downwards, top is the
// smallest y and bottom the largest.
Bounds boundsOf(const std::vector<Vec2>& points) {
    Bounds b{points[0].x, points[0].y, points[0].x, points[0].y};
    for (const Vec2& p : points) {
        b.left = std::min(b.left, p.x);
        b.right = std::max(b.right, p.x);
        b.top = std::min(b.top, p.y);
        b.bottom = std::max(b.bottom, p.y);
    }
    return b;
}

// As the area is 1 m², the density passed in is also the mass in kg that the fixture adds. The
// square sits off the origin so that turning its body visibly moves it.
World::FixtureSpec squareFixture(float density) {
    World::FixtureSpec desc;
    desc.points = {{20, -5}, {30, -5}, {30, 5}, {20, 5}};  // 1 m², right of the body origin
    desc.material.density = density;
    return desc;
}

// Gathers the outlines of all bodies in the world, in room coordinates, so a test that counts them
// must allow for each body it made.
std::vector<RecordingDrawer::Outline> outlinesOf(const World& world) {
    RecordingDrawer drawn;
    world.debugDraw(drawn, kDrawShapes);
    return drawn.outlines;
}

TEST(AddFixture, EveryListedBodyGetsItsOwnCopyAtTheSameLocalCoordinates) {
    World world({0, 0}, 60);
    const BodyId level = world.createBody(shapelessBody(BodyKind::Dynamic), {100, 100}, 0, 1);
    const BodyId turned = world.createBody(shapelessBody(BodyKind::Dynamic), {300, 100}, 90, 2);
    const BodyId left = world.createBody(shapelessBody(BodyKind::Dynamic), {500, 100}, 0, 3);

    world.addFixture({level, turned}, squareFixture(3));
    EXPECT_NEAR(world.mass(level), 3.0f, 1e-4f);
    EXPECT_NEAR(world.mass(turned), 3.0f, 1e-4f);
    EXPECT_NEAR(world.mass(left), 1.0f, 1e-4f);  // the shapeless stand-in mass

    const auto outlines = outlinesOf(world);
    ASSERT_EQ(outlines.size(), 2u);
    std::vector<Bounds> found;
    for (const auto& o : outlines) found.push_back(boundsOf(o.points));
    // Sorted by left edge so that the comparison does not depend on the order in which bodies are
    // drawn.
    std::sort(found.begin(), found.end(), [](const Bounds& a, const Bounds& b) { return a.left < b.left; });
    // Level: right of its origin. Turned 90° clockwise: below its origin.
    const Bounds expected[] = {{120, 95, 130, 105}, {295, 120, 305, 130}};
    // Turning 90° clockwise sends a local (x, y) to (-y, x), so the square's x range of 20 to 30
    // becomes y from 120 to 130 under the origin at (300, 100), and its y range of -5 to 5 becomes
    // x from 295 to 305.
    for (int i = 0; i < 2; ++i) {
        EXPECT_NEAR(found[i].left, expected[i].left, 1e-3f) << i;
        EXPECT_NEAR(found[i].top, expected[i].top, 1e-3f) << i;
        EXPECT_NEAR(found[i].right, expected[i].right, 1e-3f) << i;
        EXPECT_NEAR(found[i].bottom, expected[i].bottom, 1e-3f) << i;
    }
}

TEST(RemoveFixture, WorksPerBodyAndIgnoresIdsTheBodyDoesNotCarry) {
    World world({0, 0}, 60);
    const BodyId a = world.createBody(boxBody(BodyKind::Dynamic, 5, 5), {0, 0}, 0, 1);  // 1 kg own shape
    const BodyId b = world.createBody(boxBody(BodyKind::Dynamic, 5, 5), {100, 0}, 0, 2);
    const BodyId c = world.createBody(boxBody(BodyKind::Dynamic, 5, 5), {200, 0}, 0, 3);
    // A single id stands for the copies on both bodies, which is why removal has to name the body
    // as well. Body b then weighs 1 + 3 + 0.5 = 4.5 kg.
    const FixtureId heavy = world.addFixture({a, b}, squareFixture(3));
    const FixtureId light = world.addFixture({b}, squareFixture(0.5f));
    EXPECT_NE(heavy, light);
    ASSERT_NEAR(world.mass(b), 4.5f, 1e-4f);

    EXPECT_TRUE(world.hasFixture(a, heavy));
    world.removeFixture(a, heavy);
    EXPECT_NEAR(world.mass(a), 1.0f, 1e-4f);
    EXPECT_NEAR(world.mass(b), 4.5f, 1e-4f);
    EXPECT_FALSE(world.hasFixture(a, heavy));
    EXPECT_TRUE(world.hasFixture(b, heavy)) << "each body keeps its own copy";

    world.removeFixture(a, heavy);  // already gone
    world.removeFixture(c, heavy);  // never had it
    // An id that no call here has returned, followed by a body id that names no body: both calls
    // must leave every mass as it was.
    world.removeFixture(b, FixtureId{light.index() + 100});
    world.removeFixture(BodyId{}, heavy);
    EXPECT_NEAR(world.mass(a), 1.0f, 1e-4f);
    EXPECT_NEAR(world.mass(b), 4.5f, 1e-4f);
    EXPECT_NEAR(world.mass(c), 1.0f, 1e-4f);

    EXPECT_FALSE(world.hasFixture(c, heavy));
    EXPECT_FALSE(world.hasFixture(BodyId{}, heavy));
    world.removeFixture(b, heavy);
    // Losing the 3 kg square leaves b its own 1 kg box and the 0.5 kg square.
    EXPECT_NEAR(world.mass(b), 1.5f, 1e-4f);
    EXPECT_FALSE(world.hasFixture(b, heavy));
    EXPECT_TRUE(world.hasFixture(b, light));
    EXPECT_EQ(outlinesOf(world).size(), 4u);  // three own boxes and the light square
    world.step();
}

TEST(RemoveFixture, ABodyLeftWithoutShapesKeepsTheStandInMassAndStillFalls) {
    World world({0, 10}, 60);
    const BodyId body = world.createBody(shapelessBody(BodyKind::Dynamic), {0, 0}, 0, 1);
    const FixtureId square = world.addFixture({body}, squareFixture(3));
    world.removeFixture(body, square);
    EXPECT_FLOAT_EQ(world.mass(body), 1.0f);
    stepFrames(world, 30);
    // Half a second of free fall at 10 m/s² is about 1.25 m, or 12.5 px, so 5 px leaves a wide
    // margin while still proving that the body moves.
    EXPECT_GT(world.position(body).y, 5.0f);
}

TEST(SetDensity, ReachesEveryFixtureAndTheMassFollows) {
    World world({0, 10}, 60);
    // A 2 m × 1 m box of density 1 and an added 1 m² square of density 3: 5 kg before.
    const BodyId body = world.createBody(boxBody(BodyKind::Dynamic, 10, 5), {0, 0}, 0, 1);
    world.addFixture({body}, squareFixture(3));
    ASSERT_NEAR(world.mass(body), 5.0f, 1e-4f);
    // The new density replaces both old ones: 2 m² and 1 m² at 0.5 give 1.5 kg.
    world.setDensity(body, 0.5f);
    EXPECT_NEAR(world.mass(body), 1.5f, 1e-4f);
}

TEST(AddFixture, MaterialDampingBecomesTheBodys) {
    World world({0, 0}, 60);
    const BodyId body = world.createBody(shapelessBody(BodyKind::Dynamic), {0, 0}, 0, 1);
    World::FixtureSpec desc = squareFixture(1);
    desc.material.linearDamping = 2;
    // The body had no damping set by the test before this call, and there is no gravity, so the
    // loss of speed measured below comes from the fixture's material.
    world.addFixture({body}, desc);
    world.setVelocity(body, {5, 0});
    stepFrames(world, 60);
    // Box2D damps by 1 / (1 + h·c) each step: (1 + 2/60)^-60 of the speed is left after a second.
    EXPECT_NEAR(world.velocity(body).x, 5.0f * 0.1398f, 0.01f);
}

class PolygonOutline : public ::testing::TestWithParam<KnownOutline> {};

// Density 1 makes the mass in kg the area in m², a hundredth of the area in px².
TEST_P(PolygonOutline, MassMatchesTheOutlinesArea) {
    const KnownOutline& c = GetParam();
    World world({0, 10}, 60);
    // The same outline goes in by both routes, with the body and as a later fixture, and both must
    // give the same mass.
    const BodyId made = world.createBody(polygonBody(c.points), {0, 0}, 0, 1);
    const BodyId bound = world.createBody(shapelessBody(BodyKind::Dynamic), {200, 0}, 0, 2);
    World::FixtureSpec desc;
    desc.points = c.points;
    world.addFixture({bound}, desc);

    // The tolerance grows with the area: an outline of 500 px² must weigh 5 kg to within 0.0005
    // kg.
    EXPECT_NEAR(world.mass(made), c.area / 100.0f, c.area * 1e-6f);
    EXPECT_NEAR(world.mass(bound), c.area / 100.0f, c.area * 1e-6f);
    // Box2D's usual limit is 8 vertices to a polygon, so a longer outline has to arrive as several
    // pieces, and a concave one has to be split as well.
    for (const auto& piece : outlinesOf(world)) EXPECT_LE(piece.points.size(), 8u);
    stepFrames(world, 5);
}

std::vector<KnownOutline> outlinesWithUntidyPoints() {
    std::vector<KnownOutline> cases = knownOutlines();
    std::vector<Vec2> closed = lShape();
    closed.push_back(closed.front());
    cases.push_back({"ClosingRepeatDropped", closed, 500});
    // The L shape again with a doubled corner at (10, 0) and needless points at (5, 0) and (15,
    // 30) on straight runs. Its area is still 10 × 30 + 20 × 10 = 500 px².
    cases.push_back({"RepeatedAndStraightRunPoints",
                     {{0, 0}, {5, 0}, {10, 0}, {10, 0}, {10, 20}, {30, 20}, {30, 30}, {15, 30}, {0, 30}},
                     500});
    return cases;
}

INSTANTIATE_TEST_SUITE_P(Shapes, PolygonOutline, ::testing::ValuesIn(outlinesWithUntidyPoints()),
                         [](const auto& info) { return info.param.name; });

TEST(PolygonOutline, ClosingRepeatGivesTheSamePiecesAsWithout) {
    World world({0, 10}, 60);
    world.createBody(polygonBody(lShape()), {0, 0}, 0, 1);
    const std::size_t without = outlinesOf(world).size();
    std::vector<Vec2> repeated = lShape();
    repeated.push_back(repeated.front());
    world.createBody(polygonBody(repeated), {100, 0}, 0, 2);
    // Both bodies are in the one world by now, so equal splitting shows up as twice the first
    // count.
    EXPECT_EQ(outlinesOf(world).size(), 2 * without);
}

TEST(PolygonOutline, DegenerateShapesGiveNoFixtureAndNoTrouble) {
    World world({0, 10}, 60);
    const BodyId body = world.createBody(shapelessBody(BodyKind::Dynamic), {0, 0}, 0, 1);
    // In turn: no points, one point, a lone edge, three points in a line, and a triangle with legs
    // of 0.01 px, which is a thousandth of a metre.
    const std::vector<std::vector<Vec2>> flatPolygons = {
        {}, {{5, 5}}, {{0, 0}, {10, 0}}, {{0, 0}, {10, 0}, {20, 0}}, {{0, 0}, {0.01f, 0}, {0, 0.01f}},
    };
    for (const auto& outline : flatPolygons) {
        world.createBody(polygonBody(outline), {0, 0}, 0, 1);
        World::FixtureSpec polygon;
        polygon.points = outline;
        world.addFixture({body}, polygon);
    }
    const std::vector<std::vector<Vec2>> pointlikeChains = {
        {}, {{5, 5}}, {{1, 1}, {1, 1}, {1, 1}}, {{0, 0}, {0.01f, 0}}};
    for (const auto& points : pointlikeChains) {
        // A closed chain needs more distinct points than an open one, so each list is tried both
        // ways.
        for (bool closed : {false, true}) {
            World::FixtureSpec chain;
            chain.kind = World::FixtureSpec::Kind::Chain;
            chain.points = points;
            chain.closed = closed;
            world.addFixture({body}, chain);
        }
    }
    // A box of no width, joined by a circle whose radius is left at its default.
    BodySpec flatBoxAndDot = boxBody(BodyKind::Dynamic, 0, 5);
    ShapeSpec dot;
    dot.kind = ShapeSpec::Kind::Circle;
    flatBoxAndDot.shapes.push_back(dot);
    world.createBody(flatBoxAndDot, {0, 0}, 0, 1);

    EXPECT_TRUE(outlinesOf(world).empty());
    RecordingDrawer drawn;
    world.debugDraw(drawn, kDrawShapes);
    EXPECT_TRUE(drawn.circles.empty());
    // Stepping afterwards shows that the bodies left without shapes do not upset the simulation.
    stepFrames(world, 5);
}

struct ChainCase {
    const char* name;
    bool leftToRight;
    float gravityY;
    // The box's half height of 5 px puts its centre at 95 when it rests on top and at 105 when it
    // is pressed up from below.
    float restingY;  // a 10 px box on a chain along y = 100
    friend void PrintTo(const ChainCase& c, std::ostream* out) { *out << c.name; }
};

class OpenChain : public ::testing::TestWithParam<ChainCase> {};

TEST_P(OpenChain, IsSolidFromEitherSideWhicheverWayItRuns) {
    const ChainCase& c = GetParam();
    World world({0, c.gravityY}, 60);
    const BodyId ground = world.createBody(shapelessBody(BodyKind::Static), {0, 0}, 0, 1);
    World::FixtureSpec chain;
    chain.kind = World::FixtureSpec::Kind::Chain;
    chain.points = {{0, 100}, {100, 100}, {100, 100}, {200, 100}};  // a repeat Box2D would refuse
    // Reversing the points swaps the chain's two sides. If it pushed back on one side only, the
    // box would pass through in two of the four cases.
    if (!c.leftToRight) std::reverse(chain.points.begin(), chain.points.end());
    world.addFixture({ground}, chain);
    // Starts 50 px away on the side gravity pulls from: at y = 50 for gravity 10 and at y = 150
    // for -10. The 45 px fall takes just under a second, so 90 frames leave time to settle. At x =
    // 100 the box lands right on the repeated point.
    const BodyId box = world.createBody(boxBody(BodyKind::Dynamic, 5, 5), {100, 100 - c.gravityY * 5}, 0, 2);
    stepFrames(world, 90);
    EXPECT_NEAR(world.position(box).y, c.restingY, 0.5f);
}

INSTANTIATE_TEST_SUITE_P(Sides, OpenChain,
                         ::testing::Values(ChainCase{"LeftToRightFromAbove", true, 10, 95},
                                           ChainCase{"RightToLeftFromAbove", false, 10, 95},
                                           ChainCase{"LeftToRightFromBelow", true, -10, 105},
                                           ChainCase{"RightToLeftFromBelow", false, -10, 105}),
                         [](const auto& info) { return info.param.name; });

TEST(ClosedChain, HoldsBodiesInsideAndOutside) {
    World world({0, 10}, 60);
    const BodyId ground = world.createBody(shapelessBody(BodyKind::Static), {0, 0}, 0, 1);
    World::FixtureSpec loop;
    loop.kind = World::FixtureSpec::Kind::Chain;
    loop.closed = true;
    loop.points = {{0, 0}, {200, 0}, {200, 200}, {0, 200}, {0, 0}};  // closing repeat dropped
    world.addFixture({ground}, loop);
    const BodyId inside = world.createBody(boxBody(BodyKind::Dynamic, 5, 5), {100, 150}, 0, 2);
    const BodyId outside = world.createBody(boxBody(BodyKind::Dynamic, 5, 5), {100, -40}, 0, 3);
    stepFrames(world, 90);
    // Inside, the box rests on the loop's bottom edge at 200; outside, it rests on the top edge at
    // 0. Both centres end 5 px above their edge.
    EXPECT_NEAR(world.position(inside).y, 195.0f, 0.5f);
    EXPECT_NEAR(world.position(outside).y, -5.0f, 0.5f);

    RecordingDrawer drawn;
    world.debugDraw(drawn, kDrawShapes);
    // The boxes are drawn as closed outlines, so the only open one is the chain. Even a looped
    // chain is drawn open, with its first point repeated to close the ring.
    const auto chainOutline =
        std::find_if(drawn.outlines.begin(), drawn.outlines.end(), [](const auto& o) { return !o.closed; });
    ASSERT_NE(chainOutline, drawn.outlines.end());
    EXPECT_EQ(chainOutline->points.size(), 5u);  // four corners and back to the first
}

}  // namespace
}  // namespace regolith::physics
