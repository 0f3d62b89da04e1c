// Bodies move in room units: pixels (y down), degrees clockwise, pixels per frame.
#include <gtest/gtest.h>

#include <cmath>
#include <ostream>

#include "physics/world_helpers.h"

namespace regolith::physics {
namespace {

using testing::boxBody;
using testing::shapelessBody;
using testing::stepFrames;

// One row of the gravity test. GoogleTest finds PrintTo by argument lookup and shows the name in
// its messages instead of raw bytes.
struct FallCase {
    const char* name;
    Vec2 gravity;  // m/s²
    float fps;
    Vec2 expectedAfterOneSecond;  // px, about ½·g·t² at 10 px per metre
    friend void PrintTo(const FallCase& c, std::ostream* out) { *out << c.name; }
};

class Fall : public ::testing::TestWithParam<FallCase> {};

TEST_P(Fall, MovesAsGravitySaysInPixels) {
    const FallCase& c = GetParam();
    World world(c.gravity, c.fps);
    const BodyId body = world.createBody(boxBody(BodyKind::Dynamic, 5, 5), {100, 100}, 0, 1);
    // As many steps as frames per second, which makes one simulated second at either rate.
    stepFrames(world, static_cast<int>(c.fps));

    const Vec2 p = world.position(body);
    // Stepping adds one frame's worth on top of ½·g·t²: 0.8 px at 60 fps, 1.7 px at 30.
    EXPECT_NEAR(p.x - 100, c.expectedAfterOneSecond.x, 2.0f);
    EXPECT_NEAR(p.y - 100, c.expectedAfterOneSecond.y, 2.0f);
    const Vec2 v = world.velocity(body);  // g·t in pixels per frame
    // After one second 10 m/s² has given 10 m/s, which is 100 px/s, or about 1.67 px per frame at
    // 60 fps and 3.33 at 30.
    EXPECT_NEAR(v.x, c.gravity.x * kPixelsPerMetre / c.fps, 1e-3f);
    EXPECT_NEAR(v.y, c.gravity.y * kPixelsPerMetre / c.fps, 1e-3f);
}

// The third row has gravity on both axes with negative signs: half of 4 m/s² over one second is 2
// m, so 20 px to the left, and in the same way 10 px up.
INSTANTIATE_TEST_SUITE_P(Gravity, Fall,
                         ::testing::Values(FallCase{"Down60", {0, 10}, 60, {0, 50}},
                                           FallCase{"Down30", {0, 10}, 30, {0, 50}},
                                           FallCase{"LeftAndUp", {-4, -2}, 60, {-20, -10}}),
                         [](const auto& info) { return info.param.name; });

// The three bodies stand 100 px apart, so none of them touches another and each shows the
// behaviour of its kind alone.
TEST(BodyKinds, OnlyDynamicBodiesFallAndKindCanChange) {
    World world({0, 10}, 60);
    const BodyId still = world.createBody(boxBody(BodyKind::Static, 5, 5), {0, 0}, 0, 1);
    const BodyId carried = world.createBody(boxBody(BodyKind::Kinematic, 5, 5), {100, 0}, 0, 2);
    const BodyId pin = world.createBody(shapelessBody(BodyKind::Dynamic), {200, 0}, 0, 3);
    world.setVelocity(carried, {2, 0});
    stepFrames(world, 30);

    EXPECT_FLOAT_EQ(world.position(still).y, 0.0f);
    // 30 frames at 2 px per frame from x = 100 end at 160. A kinematic body follows its set
    // velocity and ignores gravity, so y stays 0.
    EXPECT_NEAR(world.position(carried).x, 160.0f, 1e-3f);
    EXPECT_FLOAT_EQ(world.position(carried).y, 0.0f);
    EXPECT_GT(world.position(pin).y, 5.0f);  // a shapeless body still falls
    EXPECT_FLOAT_EQ(world.mass(pin), 1.0f);
    EXPECT_FLOAT_EQ(world.mass(carried), 0.0f);

    // The kinds are swapped on live bodies. The pin is falling at this moment, so its unchanged
    // height below also shows that turning static discards its speed.
    world.setBodyKind(still, BodyKind::Dynamic);
    world.setBodyKind(pin, BodyKind::Static);
    const float pinY = world.position(pin).y;
    stepFrames(world, 30);
    // Half a second of free fall is about 12.9 px, well past the bound of 5.
    EXPECT_GT(world.position(still).y, 5.0f);
    EXPECT_FLOAT_EQ(world.position(pin).y, pinY);
}

TEST(Transform, ReadsBackWhatWasSetInRoomUnits) {
    World world({0, 10}, 60);
    const BodyId body = world.createBody(boxBody(BodyKind::Dynamic, 5, 5), {12.5f, -40}, 30, 1);
    EXPECT_NEAR(world.position(body).x, 12.5f, 1e-4f);
    EXPECT_NEAR(world.position(body).y, -40.0f, 1e-4f);
    EXPECT_NEAR(world.rotation(body), 30.0f, 1e-4f);

    // Read back without a step in between, so the setters must act at once. The negative angle
    // must return as -45 and not as 315.
    world.setPosition(body, {300, 200});
    world.setRotation(body, -45);
    EXPECT_NEAR(world.position(body).x, 300.0f, 1e-3f);
    EXPECT_NEAR(world.position(body).y, 200.0f, 1e-3f);
    EXPECT_NEAR(world.rotation(body), -45.0f, 1e-4f);
}

TEST(Transform, PositionIsTheBodyOriginNotItsCentreOfMass) {
    World world({0, 0}, 60);
    BodySpec desc = boxBody(BodyKind::Dynamic, 5, 5);
    // Moves the only shape 20 px off the origin, and the centre of mass with it. With a centred
    // box the two points would coincide and the test could not tell them apart.
    desc.shapes[0].centre = {20, 0};
    const BodyId body = world.createBody(desc, {100, 100}, 90, 1);
    stepFrames(world, 5);
    EXPECT_NEAR(world.position(body).x, 100.0f, 1e-3f);
    EXPECT_NEAR(world.position(body).y, 100.0f, 1e-3f);

    // Turned 90° clockwise, the shape 20 px to the right of the origin now hangs below it.
    testing::RecordingDrawer drawn;
    world.debugDraw(drawn, kDrawCentres);
    // With just the centres asked for, one body gives one circle. Its place is the origin plus
    // (20, 0) turned by 90°, that is (100, 100) + (0, 20).
    ASSERT_EQ(drawn.circles.size(), 1u);
    EXPECT_NEAR(drawn.circles[0].first.x, 100.0f, 1e-3f);
    EXPECT_NEAR(drawn.circles[0].first.y, 120.0f, 1e-3f);
}

struct SpeedCase {
    const char* name;
    float fps;
    Vec2 pxPerFrame;
    friend void PrintTo(const SpeedCase& c, std::ostream* out) { *out << c.name; }
};

class Velocity : public ::testing::TestWithParam<SpeedCase> {};

TEST_P(Velocity, IsPixelsPerFrameAtTheWorldsFrameRate) {
    const SpeedCase& c = GetParam();
    World world({0, 0}, c.fps);
    const BodyId body = world.createBody(boxBody(BodyKind::Dynamic, 5, 5), {0, 0}, 0, 1);
    // Read once straight after setting, to check the conversion both ways, and then through the
    // distance covered: 10 frames at (3, -4) lead from the origin to (30, -40). Both rows stay far
    // below the speed cap tested further down.
    world.setVelocity(body, c.pxPerFrame);
    EXPECT_NEAR(world.velocity(body).x, c.pxPerFrame.x, 1e-4f);
    EXPECT_NEAR(world.velocity(body).y, c.pxPerFrame.y, 1e-4f);
    stepFrames(world, 10);
    EXPECT_NEAR(world.position(body).x, 10 * c.pxPerFrame.x, 1e-2f);
    EXPECT_NEAR(world.position(body).y, 10 * c.pxPerFrame.y, 1e-2f);
}

// The prefix names this suite Rates/Velocity, which keeps it apart from the plain TEST(Velocity,
// ...) below; one GoogleTest suite may not mix fixture classes.
INSTANTIATE_TEST_SUITE_P(Rates, Velocity,
                         ::testing::Values(SpeedCase{"At60", 60, {3, -4}}, SpeedCase{"At30", 30, {-1.5f, 6}}),
                         [](const auto& info) { return info.param.name; });

TEST(Velocity, AngularIsDegreesPerSecondClockwise) {
    World world({0, 0}, 60);
    const BodyId body = world.createBody(boxBody(BodyKind::Dynamic, 5, 5), {0, 0}, 0, 1);
    // Turning is measured per second, unlike linear velocity, which is per frame. So 60 steps at
    // 60 fps give the full 90°.
    world.setAngularVelocity(body, 90);
    EXPECT_NEAR(world.angularVelocity(body), 90.0f, 1e-3f);
    stepFrames(world, 60);
    EXPECT_NEAR(world.rotation(body), 90.0f, 0.1f);
}

class SpeedCap : public ::testing::TestWithParam<float> {};

// Box2D moves a body at most 2 m per step, which is 20 px per frame at any frame rate.
TEST_P(SpeedCap, BodyDrivenHardStopsSpeedingUpAtTwentyPixelsPerFrame) {
    World world({0, 0}, GetParam());
    const BodyId body = world.createBody(boxBody(BodyKind::Dynamic, 5, 5), {0, 0}, 0, 1);
    // A vector of length 1, so at the cap the components must be 12 and -16: the limit shortens
    // the velocity but keeps its direction.
    const Vec2 direction{0.6f, -0.8f};
    float fastest = 0;
    Vec2 before = world.position(body);
    for (int frame = 0; frame < 30; ++frame) {
        // Applied anew in each frame because a force lasts for one step. On this 1 kg body 1e5 N
        // would add over 1600 m/s in a single step at 60 fps, so the cap is reached at once.
        // Pushing at the centre adds no spin.
        world.applyForce(body, {direction.x * 1e5f, direction.y * 1e5f}, world.position(body));
        world.step();
        const Vec2 v = world.velocity(body);
        fastest = std::max(fastest, std::hypot(v.x, v.y));
        const Vec2 now = world.position(body);
        // The distance really moved is checked as well as the reported velocity, since the two
        // could differ.
        EXPECT_LE(std::hypot(now.x - before.x, now.y - before.y), 20.0f + 1e-3f) << "frame " << frame;
        before = now;
    }
    EXPECT_NEAR(fastest, 20.0f, 1e-3f);
    const Vec2 v = world.velocity(body);
    EXPECT_NEAR(v.x, 20 * direction.x, 1e-3f);
    EXPECT_NEAR(v.y, 20 * direction.y, 1e-3f);
}

INSTANTIATE_TEST_SUITE_P(Rates, SpeedCap, ::testing::Values(60.0f, 30.0f),
                         [](const ::testing::TestParamInfo<float>& info) {
                             // Test names may hold no dot, so the rate is written as a whole
                             // number.
                             return "At" + std::to_string(static_cast<int>(info.param)) + "fps";
                         });

TEST(Forces, ForceActsForOneStepOnly) {
    const float fps = 60;
    World world({0, 0}, fps);
    const BodyId body = world.createBody(boxBody(BodyKind::Dynamic, 5, 5), {0, 0}, 0, 1);
    // The expected speed rests on this mass: the box is 10 by 10 px, or 1 m², and weighs 1 kg.
    ASSERT_NEAR(world.mass(body), 1.0f, 1e-5f);
    world.applyForce(body, {60, 0}, world.position(body));  // 60 N on 1 kg for 1/60 s: +1 m/s
    world.step();
    // The second step is the point of the test. A force that was still acting would make the speed
    // 2 m/s instead of 1.
    world.step();
    EXPECT_NEAR(world.velocity(body).x, toPixelsPerFrame(1.0f, fps), 1e-4f);
}

TEST(Forces, ImpulseChangesVelocityByImpulseOverMass) {
    const float fps = 60;
    World world({0, 0}, fps);
    const BodyId body = world.createBody(boxBody(BodyKind::Dynamic, 10, 5), {0, 0}, 0, 1);  // 2 kg
    world.applyImpulse(body, {0, -4}, world.position(body));
    // An impulse changes the velocity at once, so no step is needed: -4 N·s on 2 kg is -2 m/s, a
    // third of a pixel per frame upwards.
    EXPECT_NEAR(world.velocity(body).y, toPixelsPerFrame(-2.0f, fps), 1e-4f);
    EXPECT_NEAR(world.angularVelocity(body), 0.0f, 1e-4f);
}

TEST(Forces, PushingDownOnTheRightOrPositiveTorqueTurnsClockwise) {
    World world({0, 0}, 60);
    const BodyId pushed = world.createBody(boxBody(BodyKind::Dynamic, 10, 5), {0, 0}, 0, 1);
    const BodyId twisted = world.createBody(boxBody(BodyKind::Dynamic, 10, 5), {100, 0}, 0, 2);
    // The box reaches from x = -10 to 10, so this pushes down on its right edge. With y pointing
    // down, that turn is clockwise and counts as positive.
    world.applyImpulse(pushed, {0, 1}, {10, 0});
    world.applyTorque(twisted, 5);
    world.step();
    EXPECT_GT(world.angularVelocity(pushed), 1.0f);
    EXPECT_GT(world.angularVelocity(twisted), 1.0f);
}

TEST(Sleep, MovingASleepingBodyByHandWakesIt) {
    World world({0, 10}, 60);
    world.createBody(boxBody(BodyKind::Static, 100, 5), {0, 105}, 0, 1);
    // The ground's top is at y = 100 and the box is 5 px from centre to edge, so it starts in its
    // resting place and has no fall to settle from.
    const BodyId box = world.createBody(boxBody(BodyKind::Dynamic, 5, 5), {0, 95}, 0, 2);
    stepFrames(world, 120);  // at rest long enough for Box2D to let it sleep
    ASSERT_NEAR(world.position(box).y, 95.0f, 0.5f);

    world.setPosition(box, {0, 0});
    stepFrames(world, 20);
    // A body left asleep would hang at y = 0. Awake, it falls about 5.8 px in these 20 frames.
    EXPECT_GT(world.position(box).y, 2.0f);
}

TEST(Freeze, FrozenBodyStaysPutUnderGravityAndContactsThenMovesAgain) {
    World world({0, 10}, 60);
    const BodyId frozen = world.createBody(boxBody(BodyKind::Dynamic, 20, 5), {0, 100}, 10, 1);
    // Straight above the frozen body, so its fall must cross it.
    const BodyId faller = world.createBody(boxBody(BodyKind::Dynamic, 5, 5), {0, 50}, 0, 2);
    world.freeze(frozen);
    EXPECT_TRUE(world.isFrozen(frozen));
    EXPECT_FALSE(world.isFrozen(faller));

    stepFrames(world, 90);  // the faller drops through where the frozen body is
    EXPECT_FLOAT_EQ(world.position(frozen).x, 0.0f);
    EXPECT_FLOAT_EQ(world.position(frozen).y, 100.0f);
    EXPECT_NEAR(world.rotation(frozen), 10.0f, 1e-4f);
    // Free fall over 90 frames is about 114 px, which takes the faller from 50 to about 164. Had
    // it landed on the frozen body, it would have stopped above 100.
    EXPECT_GT(world.position(faller).y, 150.0f);
    EXPECT_TRUE(world.touchingPairs().empty());

    world.unfreeze(frozen);
    EXPECT_FALSE(world.isFrozen(frozen));
    stepFrames(world, 30);
    // Half a second of fall from rest adds about 12.9 px to the 100.
    EXPECT_GT(world.position(frozen).y, 110.0f);
}

TEST(StaleIds, ReadZeroAndChangeNothing) {
    World world({0, 10}, 60);
    const BodyId body = world.createBody(boxBody(BodyKind::Dynamic, 5, 5), {10, 10}, 0, 1);
    world.destroyBody(body);
    // A destroyed body's id, a default one, a negative one and one beyond the bodies made. Each
    // must be harmless in setters and read as zero.
    for (BodyId id : {body, BodyId{}, BodyId{-1}, BodyId{99}}) {
        world.setPosition(id, {5, 5});
        world.freeze(id);
        world.destroyBody(id);
        EXPECT_FLOAT_EQ(world.position(id).x, 0.0f);
        EXPECT_FALSE(world.isFrozen(id));
        EXPECT_FLOAT_EQ(world.mass(id), 0.0f);
    }
    const BodyId next = world.createBody(boxBody(BodyKind::Dynamic, 5, 5), {0, 0}, 0, 2);
    // An id kept from the destroyed body must not come to mean the new one.
    EXPECT_NE(next, body);
    world.step();
}

}  // namespace
}  // namespace regolith::physics
