// The strip construction that turns point lists into thin polygon fixtures.
#include <gtest/gtest.h>

#include <cmath>

#include "core/globals.h"
#include "core/outline.h"
#include "engine/physics/debug_draw.h"
#include "game/level_test_helpers.h"
#include "shapes/strips/strip_builder.h"
#include "shapes/strips/strip_materials.h"

namespace regolith::testing {
namespace {

// In pixels, and wide enough for expected corners that are written to two decimals, such as 3.98.
constexpr double kTolerance = 0.01;

// The order of the points is part of the check: the end with the larger x, the other end, that
// other end minus delta, the first end minus delta, then the first point again to close the loop.
void expectPoints(const shapes::Strip& strip, const std::array<Vec2d, 5>& expected) {
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_NEAR(strip.points[i].x, expected[i].x, kTolerance) << "point " << i;
        EXPECT_NEAR(strip.points[i].y, expected[i].y, kTolerance) << "point " << i;
    }
}

TEST(StripGeometry, RisingSegmentGivesTheSameStripInBothOrders) {
    const std::array<Vec2d, 5> expected{{{30, -40}, {0, 0}, {-3.2, -2.4}, {26.8, -42.4}, {30, -40}}};
    const shapes::Strip forward = shapes::stripOf({0, 0}, {30, -40});
    expectPoints(forward, expected);
    // A rise of 40 over 30 gives atan(4 / 3), with sine 0.8 and cosine 0.6. Four pixels of width
    // then make delta (4 * 0.8, 4 * 0.6) = (3.2, 2.4).
    EXPECT_NEAR(forward.angle, std::atan(4.0 / 3.0), 1e-9);
    EXPECT_NEAR(forward.delta.x, 3.2, kTolerance);
    EXPECT_NEAR(forward.delta.y, 2.4, kTolerance);
    // The ends are ordered by x, so swapping the arguments changes nothing here.
    expectPoints(shapes::stripOf({30, -40}, {0, 0}), expected);
}

TEST(StripGeometry, LevelSegmentLeansByOnePixelOfSlope) {
    const shapes::Strip strip = shapes::stripOf({0, 0}, {50, 0});
    // A height difference of zero counts as one pixel, so the slope is 1 / 50 and not 0. That
    // moves the far edge sideways by 4 * sin(angle), about 0.08.
    EXPECT_NEAR(strip.angle, std::atan(1.0 / 50.0), 1e-9);
    expectPoints(strip, {{{50, 0}, {0, 0}, {0.08, -4.0}, {50.08, -4.0}, {50, 0}}});
}

TEST(StripGeometry, VerticalSegmentsLieRightGoingDownAndLeftGoingUp) {
    const shapes::Strip down = shapes::stripOf({0, 0}, {0, 11});
    // A width of zero counts as one pixel, which avoids a division by zero: 11 / 1 gives atan(11).
    // Its sine, 0.996, makes the 3.98 and its cosine, 0.09, the 0.36.
    EXPECT_NEAR(down.angle, std::atan(11.0), 1e-9);
    EXPECT_NEAR(down.delta.x, -3.98, kTolerance);
    EXPECT_NEAR(down.delta.y, 0.36, kTolerance);
    expectPoints(down, {{{0, 11}, {0, 0}, {3.98, -0.36}, {3.98, 10.64}, {0, 11}}});
    // With equal x there is no larger end to begin from, so the drawing direction decides the
    // side. This is where swapping the ends matters.
    const shapes::Strip up = shapes::stripOf({0, 11}, {0, 0});
    EXPECT_LT(up.points[2].x, 0.0) << "an upward vertical segment gets its strip on the left";
}

// Every strip stands on the upper side of its segment, 4 pixels wide at a right angle to it.
TEST(StripGeometry, StripsSitFourPixelsAboveTheirSegmentInEveryCase) {
    const std::array<std::pair<Vec2d, Vec2d>, 6> segments{{{{0, 0}, {40, -30}},
                                                           {{0, 0}, {40, 30}},
                                                           {{40, 0}, {0, -30}},
                                                           {{40, 0}, {0, 30}},
                                                           {{0, 0}, {-60, 0}},
                                                           {{5, 5}, {90, 20}}}};
    for (const auto& [p0, p1] : segments) {
        const shapes::Strip strip = shapes::stripOf(p0, p1);
        EXPECT_NEAR(std::hypot(strip.delta.x, strip.delta.y), 4.0, 1e-9);
        EXPECT_GT(strip.delta.y, 0.0) << "far edge toward smaller y";
        const double sx = p1.x - p0.x, sy = p1.y - p0.y;
        // Level segments are left out because of their one-pixel lean. For (-60, 0) the product
        // would be about 4 in size, not 0.
        if (sx != 0.0 && sy != 0.0) {
            EXPECT_NEAR(sx * strip.delta.x + sy * strip.delta.y, 0.0, 1e-9) << "at a right angle";
        }
        EXPECT_GE(strip.points[0].x, strip.points[1].x) << "starts at the end with the larger x";
        // Compared exactly, since the closing point must repeat the first one and not merely come
        // near it.
        EXPECT_EQ(strip.points[4].x, strip.points[0].x);
        EXPECT_EQ(strip.points[4].y, strip.points[0].y);
    }
}

// Counts the outlines that the physics debug view shows near a place: closed four-cornered
// polygons, or open chains.
struct PolygonCounter : physics::DebugDrawer {
    physics::Vec2 near;
    float radius = 0;
    bool chains = false;
    int count = 0;
    void polygon(const std::vector<physics::Vec2>& px, bool closed) override {
        // Searching for chains skips closed outlines. Otherwise open ones and those without
        // exactly four corners are skipped; a strip has four, as its fifth point repeats the
        // first.
        if (chains ? closed : (!closed || px.size() != 4)) return;
        // One corner outside the radius rejects the whole outline, so callers need a circle that
        // holds the complete shape.
        for (const physics::Vec2& p : px)
            if (std::hypot(p.x - near.x, p.y - near.y) > radius) return;
        ++count;
    }
    void circle(physics::Vec2, float) override {}
    void segment(physics::Vec2, physics::Vec2) override {}
};

int outlinesNear(Scene& s, physics::Vec2 where, float radius, bool chains) {
    PolygonCounter counter;
    counter.near = where;
    counter.radius = radius;
    counter.chains = chains;
    s.room().world().debugDraw(counter, physics::kDrawShapes);
    return counter.count;
}

int stripsNear(Scene& s, physics::Vec2 where, float radius) {
    return outlinesNear(s, where, radius, false);
}

class StripBuild : public ::testing::Test {
  protected:
    // The rope room has no rover and no drawing controller: a quiet place for bodies.
    Scene s{"room_roap_first"};
    core::PointList points;

    runtime::Entity* anchorAt(float x, float y) {
        runtime::Entity* anchor = s.room().create("obj_point", x, y);
        // Starting a shape unfreezes its anchor, so the strips are built here on a body in that
        // same state.
        anchor->unfreeze();
        return anchor;
    }
    shapes::StripBuildResult build(runtime::Entity& anchor, std::vector<runtime::Entity*> bindTo) {
        // The last two arguments are results: the build leaves the angle and the bound fixture in
        // the globals, where the tests read them.
        return shapes::buildStrips({points, anchor, std::move(bindTo), shapes::kHeavyStrip},
                                   s.globals().pair_angle, s.globals().fixture_bind);
    }
};

TEST_F(StripBuild, OnePointGivesNoStripAndTwoGiveOne) {
    runtime::Entity* anchor = anchorAt(300, 300);
    points.set(0, 300, 300);
    EXPECT_EQ(build(*anchor, {anchor}).strips, 0);
    points.set(1, 340, 270);
    // Cleared between the builds, so that a value other than -1 must come from the second one.
    s.globals().fixture_bind.clear();
    EXPECT_EQ(build(*anchor, {anchor}).strips, 1);
    EXPECT_NE(s.globals().fixture_bind.value(), -1);
    EXPECT_NEAR(s.globals().pair_angle, std::atan(30.0 / 40.0), 1e-6);
    EXPECT_EQ(stripsNear(s, {320, 285}, 40), 1);
}

TEST_F(StripBuild, HundredContiguousPointsGiveNinetyNineStrips) {
    runtime::Entity* anchor = anchorAt(100, 400);
    // The points run from x = 100 to 892 in a shallow zigzag and fill every slot, so the build
    // also has to stop correctly at the end of the list.
    for (int i = 0; i < core::kPointSlots; ++i) points.set(i, 100 + 8 * i, 400 - (i % 2) * 6);
    const shapes::StripBuildResult built = build(*anchor, {anchor});
    EXPECT_EQ(built.strips, 99);
    EXPECT_EQ(stripsNear(s, {500, 400}, 450), 99);
}

TEST_F(StripBuild, EmptySlotsAndZeroCoordinatesDropOnlyTheStripsThatTouchThem) {
    runtime::Entity* anchor = anchorAt(100, 300);
    for (int i = 0; i < 10; ++i) points.set(i, 100 + 20 * i, 300);
    points.set(3, 0, 0);    // a gap
    // Ten points make nine segments. Slot 3 costs 2-3 and 3-4, slot 6 costs 5-6 and 6-7, and
    // nothing is joined across a gap.
    points.set(6, 220, 0);  // y = 0 counts as empty too
    // Segments 0-1 and 1-2, 4-5, 7-8 and 8-9 remain.
    EXPECT_EQ(build(*anchor, {anchor}).strips, 5);
}

TEST_F(StripBuild, BindingToATypeGivesEveryEntityTheFullSetAtTheSameLocalPlace) {
    runtime::Entity* first = anchorAt(200, 200);
    runtime::Entity* second = anchorAt(600, 250);
    for (int i = 0; i < 4; ++i) points.set(i, 200 + 30 * i, 200 - 10 * i);
    const shapes::StripBuildResult built = build(*first, s.room().every("obj_point"));
    EXPECT_EQ(built.strips, 3);
    EXPECT_EQ(stripsNear(s, {245, 185}, 60), 3);
    // The second anchor stands 400 right of the first and 50 below it, so the search centre moves
    // from (245, 185) to (645, 235).
    EXPECT_EQ(stripsNear(s, {645, 235}, 60), 3) << "the second entity's copies stand at its own place";
    EXPECT_NEAR(s.room().world().mass(first->body()), s.room().world().mass(second->body()), 1e-3);
}

TEST_F(StripBuild, OutlinesBindToTheHolderInItsOwnCoordinatesAndComeOffAgain) {
    runtime::Entity* holder = anchorAt(500, 300);
    const core::Outline cup{{{-40, -40}, {-40, 20}, {40, 20}, {40, -40}}, false};
    // The cup is given relative to the holder at (500, 300), so its corners land between (460,
    // 260) and (540, 320). Each is 50 pixels from (500, 290), inside the search radius of 60.
    const physics::FixtureId id = core::bindOutline(*holder, cup, shapes::kHeavyStrip);
    EXPECT_TRUE(id.valid());
    EXPECT_GE(outlinesNear(s, {500, 290}, 60, true), 1);
    // Removal needs the id that bindOutline returned, so a caller must keep it for as long as the
    // outline is bound.
    core::removeOutline(*holder, id);
    EXPECT_EQ(outlinesNear(s, {500, 290}, 60, true), 0);
}

}  // namespace
}  // namespace regolith::testing
