// touchingPairs: which bodies touch after a step, once per pair.
#include <gtest/gtest.h>

#include "physics/world_helpers.h"

namespace regolith::physics {
namespace {

using testing::boxBody;
using testing::stepFrames;

constexpr std::uint64_t kGroundOwner = 10, kBoxOwner = 20;

// Exactly one pair, with the ground first because GroundAndBox makes it first. A doubled or
// swapped pair fails too.
bool reportsGroundAndBox(const World& world) {
    const auto pairs = world.touchingPairs();
    return pairs.size() == 1 && pairs[0].ownerA == kGroundOwner && pairs[0].ownerB == kBoxOwner;
}

// Ground whose top is at y = 100, and a box above it.
struct GroundAndBox {
    // Members are initialised in the order declared: the world must exist before the bodies, and
    // the ground must come before the box for the pair order that reportsGroundAndBox expects.
    World world{{0, 10}, 60};
    BodyId ground = world.createBody(boxBody(BodyKind::Static, 100, 5), {0, 105}, 0, kGroundOwner);
    BodyId box;
    explicit GroundAndBox(BodySpec desc) : box(world.createBody(desc, {0, 50}, 0, kBoxOwner)) {}
};

TEST(TouchingPairs, ReportedWhileBodiesTouchAndNotOtherwise) {
    GroundAndBox rig(boxBody(BodyKind::Dynamic, 5, 5));
    rig.world.step();
    EXPECT_TRUE(rig.world.touchingPairs().empty()) << "still falling";
    // The box's lower edge starts 45 px above the ground, a fall of about 57 frames, so 90 leave
    // time to settle.
    stepFrames(rig.world, 90);
    EXPECT_TRUE(reportsGroundAndBox(rig.world)) << "resting on the ground";

    rig.world.setPosition(rig.box, {0, 0});
    rig.world.step();
    EXPECT_TRUE(rig.world.touchingPairs().empty()) << "lifted off";

    // From y = 0 the drop is 95 px and takes about 83 frames, so a much shorter wait would miss
    // the landing.
    stepFrames(rig.world, 90);
    ASSERT_TRUE(reportsGroundAndBox(rig.world));
    rig.world.destroyBody(rig.box);
    rig.world.step();
    EXPECT_TRUE(rig.world.touchingPairs().empty()) << "destroyed";
}

TEST(TouchingPairs, SeveralTouchingFixturesMakeOnePair) {
    BodySpec twoFeet = boxBody(BodyKind::Dynamic, 3, 3);
    // The feet stand at x = -10 and 10, both over the ground, which gives two contacts between the
    // same two bodies.
    twoFeet.shapes[0].centre = {-10, 0};
    ShapeSpec right = twoFeet.shapes[0];
    right.centre = {10, 0};
    twoFeet.shapes.push_back(right);
    GroundAndBox rig(twoFeet);
    stepFrames(rig.world, 90);
    EXPECT_TRUE(reportsGroundAndBox(rig.world));
}

TEST(TouchingPairs, SensorsReportWithoutStoppingAnything) {
    BodySpec sensor = boxBody(BodyKind::Dynamic, 5, 5);
    sensor.sensor = true;
    GroundAndBox rig(sensor);
    // Stops at the first touch, because a sensor passes through: after a fixed 90 frames it would
    // already be below the ground.
    for (int frame = 0; frame < 90 && !reportsGroundAndBox(rig.world); ++frame) rig.world.step();
    EXPECT_TRUE(reportsGroundAndBox(rig.world));
    stepFrames(rig.world, 60);
    EXPECT_GT(rig.world.position(rig.box).y, 120.0f) << "fell through";
}

TEST(TouchingPairs, AFilterThatMeetsNothingNeverTouches) {
    BodySpec hiddenPin = boxBody(BodyKind::Dynamic, 5, 5);
    hiddenPin.filter.mask = 0;
    GroundAndBox rig(hiddenPin);
    for (int frame = 0; frame < 90; ++frame) {
        rig.world.step();
        // Checked in each frame, since a brief touch on the way through would be gone by the end.
        ASSERT_TRUE(rig.world.touchingPairs().empty()) << "frame " << frame;
    }
    EXPECT_GT(rig.world.position(rig.box).y, 120.0f);
}

TEST(TouchingPairs, PairsComeInTheOrderTheBodiesWereMade) {
    World world({0, 10}, 60);
    // Box2D puts a polygon before a circle in its contacts, whichever was made first.
    BodySpec ball;
    ShapeSpec circle;
    circle.kind = ShapeSpec::Kind::Circle;
    circle.radius = 5;
    ball.shapes.push_back(circle);
    // The owner numbers 3, 1, 2 differ from the order of creation on purpose, so sorting by owner
    // would fail here.
    const BodyId first = world.createBody(ball, {0, 94}, 0, 3);
    world.createBody(boxBody(BodyKind::Static, 100, 5), {0, 105}, 0, 1);
    world.createBody(boxBody(BodyKind::Dynamic, 5, 5), {30, 94}, 0, 2);
    stepFrames(world, 30);
    const auto pairs = world.touchingPairs();
    ASSERT_EQ(pairs.size(), 2u);
    EXPECT_EQ(pairs[0].ownerA, 3u);  // the first body made
    EXPECT_EQ(pairs[0].ownerB, 1u);
    EXPECT_EQ(pairs[1].ownerA, 1u);
    EXPECT_EQ(pairs[1].ownerB, 2u);
    world.destroyBody(first);
    world.step();
    // Without the ball, the box and the ground still touch.
    EXPECT_EQ(world.touchingPairs().size(), 1u);
}

}  // namespace
}  // namespace regolith::physics
