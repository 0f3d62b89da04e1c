// The level props: bricks ordered by position, the star that takes the triangle away, the light
// ball that hangs until pressed, the boat that sails from frame 100 with its cannon locked at its
// tilt, and the bullet and shell that sink through their water bands.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>

#include "core/globals.h"
#include "engine/runtime/room.h"
#include "game/liquids_clicks.h"
#include "game/support/scene.h"
#include "mechanisms/props/boat.h"
#include "mechanisms/props/bricks.h"
#include "mechanisms/props/sinking_shot.h"
#include "mechanisms/props/triangle_holder.h"

namespace regolith::testing {
namespace {

// The title room is empty for its first 100 frames: room enough to drop props into.
constexpr const char* kEmptyRoom = "room_title";

// A column is 32 px wide and a row 32 px high, so the depth is -(x / 32) - 15 * (y / 32): at (64,
// 32) that gives -2 - 15 = -17. Lower depths draw later.
TEST(Bricks, DepthFallsByOneAColumnRightAndFifteenARowDown) {
    struct Case {
        float x, y;
        double depth;
    };
    // The last two cases lie off the grid and show that the position is not rounded to a whole
    // cell first: (16, 16) gives -0.5 - 7.5 = -8.
    for (const Case c : {Case{0, 0, 0}, Case{32, 0, -1}, Case{0, 32, -15}, Case{64, 32, -17},
                         Case{48, 0, -1.5}, Case{16, 16, -8}}) {
        EXPECT_DOUBLE_EQ(mechanisms::brickDepth(c.x, c.y), c.depth) << c.x << ", " << c.y;
    }
    Scene s(kEmptyRoom);
    const runtime::Entity* right = s.room().create("obj_bricks", 32, 0);
    const runtime::Entity* below = s.room().create("obj_bricks", 0, 32);
    EXPECT_DOUBLE_EQ(right->depth, -1);
    EXPECT_DOUBLE_EQ(below->depth, -15);
    EXPECT_LT(below->depth, right->depth) << "the lower brick is drawn later, over the other";
}

TEST(LightBall, HangsFrozenUntilPressedAndStaysFreeAfterASecondPress) {
    Scene s(kEmptyRoom);
    runtime::Entity* ball = s.room().create("obj_light_ball", 300, 200);
    s.run(20);
    EXPECT_TRUE(ball->frozen());
    EXPECT_FLOAT_EQ(ball->y, 200);
    // The second press aims 8 px lower because the ball has been falling since the first. It must
    // neither freeze the ball again nor stop its fall.
    s.run(40, clickAt(21, 300, 200) + clickAt(30, 300, 208));
    EXPECT_FALSE(ball->frozen());
    EXPECT_GT(ball->y, 210) << "it falls once free";
}

// A shot that starts outside its band leaves the test early, so its last two fields are never read
// and stand at 0.
struct BandCase {
    const char* type;
    float startY;
    bool caught;
    float afterOneFrame;  // y
    float restsAt;        // y once it stops sinking, for a caught shot
};

// GoogleTest finds this overload by argument-dependent lookup and uses it to print the parameter
// when a case fails.
void PrintTo(const BandCase& c, std::ostream* os) {
    *os << c.type << " at y = " << c.startY;
}

class SinkingShots : public ::testing::TestWithParam<BandCase> {};

// The band is tested before each 3 px step, so a shot rests at the first position past the end,
// not on the end itself. A bullet from 601 takes 40 steps, the last from 718 to 721, while one
// from 719 takes a single step to 722. The 61 frames run here also cover the longest descent, the
// shell's 43 steps from 611 to 740.
TEST_P(SinkingShots, SinkThreePixelsAFrameInsideTheirBandAndRestAtItsBottom) {
    const BandCase c = GetParam();
    Scene s(kEmptyRoom);
    runtime::Entity* shot = s.room().create(c.type, 500, c.startY);
    s.run(1);
    if (!c.caught) {
        EXPECT_FALSE(shot->frozen()) << "outside the band it moves freely";
        EXPECT_GT(shot->y, c.startY) << "and falls";
        return;
    }
    EXPECT_TRUE(shot->frozen());
    EXPECT_FLOAT_EQ(shot->y, c.afterOneFrame);
    s.run(60);
    EXPECT_TRUE(shot->frozen());
    EXPECT_FLOAT_EQ(shot->y, c.restsAt);
    EXPECT_FLOAT_EQ(shot->x, 500) << "frozen, it only sinks";
}

// The starts bracket each band's edges: 600 and 610 are still outside, 601 and 611 inside, and 719
// and 739.5 are still caught near the bottom.
INSTANTIATE_TEST_SUITE_P(Bands, SinkingShots,
                         ::testing::Values(BandCase{"obj_bullet", 600, false, 0, 0},
                                           BandCase{"obj_bullet", 601, true, 604, 721},
                                           BandCase{"obj_bullet", 719, true, 722, 722},
                                           BandCase{"obj_shell", 610, false, 0, 0},
                                           BandCase{"obj_shell", 611, true, 614, 740},
                                           BandCase{"obj_shell", 739.5f, true, 742.5f, 742.5f}),
                         [](const ::testing::TestParamInfo<BandCase>& info) {
                             // Test names may hold only letters, digits and underscores, so the
                             // dot of a fractional start is replaced: the shell at 739.5 becomes
                             // "shell_at_739_5". Skipping four characters drops the "obj_" prefix,
                             // which each type here must therefore have.
                             char y[16];
                             std::snprintf(y, sizeof y, "%g", info.param.startY);
                             std::string name = std::string(info.param.type + 4) + "_at_" + y;
                             std::replace(name.begin(), name.end(), '.', '_');
                             return name;
                         });

// Each test gets a freshly loaded room. The cannon is reached through the id its boat keeps, so
// both lookups need the boat to be present.
class BoatInTheWaterWar : public ::testing::Test {
  protected:
    BoatInTheWaterWar() : s_("room_water_war") {}
    mechanisms::Boat& boat() { return *s_.room().first<mechanisms::Boat>("obj_boat"); }
    runtime::Entity& cannon() { return *s_.room().find(boat().i1); }
    Scene s_;
};

TEST_F(BoatInTheWaterWar, CarriesItsCannonFortyPixelsAboveTiltedUpToTheLeft) {
    const runtime::Entity& c = cannon();
    EXPECT_EQ(c.typeName(), "obj_cannon");
    EXPECT_FLOAT_EQ(c.x, boat().x);
    EXPECT_FLOAT_EQ(c.y, boat().y - 40);
    EXPECT_FLOAT_EQ(c.rotation(), -25);
    EXPECT_FALSE(boat().cannonJoint.empty());
    // The locked hinge keeps the tilt against the boat while both ride the water.
    for (int i = 0; i < 4; ++i) {
        // The first check falls at frame 100, as the boat sets off, and the other three while it
        // sails, so the hinge is tested under way too.
        s_.run(100);
        EXPECT_NEAR(c.rotation() - boat().rotation(), -25, 1.0) << "frame " << s_.room().frame();
    }
}

TEST_F(BoatInTheWaterWar, SailsToTheRightFromFrameOneHundred) {
    // Stopping one frame short pins the start to exactly the hundredth frame.
    s_.run(99);
    EXPECT_EQ(boat().start_move, 0);
    const float before = boat().x;
    EXPECT_NEAR(before, 700, 10) << "drifting, not sailing";
    s_.run(1);
    EXPECT_EQ(boat().start_move, 1);
    s_.run(400);
    EXPECT_GT(boat().x, before + 30) << "pushed by 10 N against the water's drag";
    EXPECT_NEAR(boat().rotation(), 0, 10) << "and still upright";
}

TEST(Star, TakesTheTriangleOffEveryHolderAndOnlyIdsAHolderCarries) {
    Scene s("room_fixture_triangle");
    auto* holder = s.room().first<mechanisms::TriangleHolder>("obj_triangle_holder");
    core::Globals& g = s.globals();
    ASSERT_TRUE(holder->carriesTriangle());
    EXPECT_EQ(g.fixture_bind.id(), holder->triangle.id());
    const runtime::Entity& star = *s.room().first("obj_star");

    // The star finds its target through this global, so the id is set aside and emptied for the
    // first click, then put back for the second.
    const core::FixtureVar triangle = g.fixture_bind;
    g.fixture_bind = core::FixtureVar{};
    s.run(3, clickOnSprite(star, 1));
    EXPECT_TRUE(holder->carriesTriangle()) << "no id, nothing removed";

    g.fixture_bind = triangle;
    // Click frames count from the scene's start, not from this call: the three runs cover frames 1
    // to 3, 4 to 6 and 7 to 9, and each click must fall inside its own run.
    s.run(3, clickOnSprite(star, 5));
    EXPECT_FALSE(holder->carriesTriangle());
    s.run(3, clickOnSprite(star, 8));
    EXPECT_FALSE(holder->carriesTriangle()) << "cannot be undone";
}

}  // namespace
}  // namespace regolith::testing
