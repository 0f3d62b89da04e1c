// What debugDraw sends for each layer.
#include <gtest/gtest.h>

#include "physics/world_helpers.h"

namespace regolith::physics {
namespace {

using testing::boxBody;
using testing::RecordingDrawer;

// Checks that World::debugDraw sends a drawer just what the layer flags ask for. The scene holds a
// static box, a circle hinged to it and a frozen box; each test draws it through a recording
// drawer and counts the outlines, circles and segments that arrive. The world has to stay the
// first member, because the bodies declared after it are created in it while the members are
// initialised.
struct Scene {
    World world{{0, 10}, 60};
    BodyId ground = world.createBody(boxBody(BodyKind::Static, 50, 5), {0, 100}, 0, 1);
    BodyId wheel;
    BodyId frozen = world.createBody(boxBody(BodyKind::Dynamic, 5, 5), {200, 0}, 0, 3);
    Scene() {
        BodySpec desc;
        ShapeSpec circle;
        circle.kind = ShapeSpec::Kind::Circle;
        circle.radius = 8;
        desc.shapes.push_back(circle);
        wheel = world.createBody(desc, {20, 60}, 0, 2);
        RevoluteSpec axle;
        axle.anchor = {20, 60};
        world.createRevolute(ground, wheel, axle);
        world.freeze(frozen);
    }
    RecordingDrawer draw(unsigned layers) const {
        RecordingDrawer drawn;
        world.debugDraw(drawn, layers);
        return drawn;
    }
};

TEST(DebugDraw, ShapesLayerDrawsOutlinesAndCircles) {
    Scene scene;
    const RecordingDrawer drawn = scene.draw(kDrawShapes);
    // One outline for the ground and one for the frozen box: freezing a body does not hide it.
    ASSERT_EQ(drawn.outlines.size(), 2u);
    for (const auto& o : drawn.outlines) {
        EXPECT_TRUE(o.closed);
        EXPECT_EQ(o.points.size(), 4u);
    }
    ASSERT_EQ(drawn.circles.size(), 1u);
    EXPECT_NEAR(drawn.circles[0].first.x, 20.0f, 1e-3f);
    EXPECT_NEAR(drawn.circles[0].first.y, 60.0f, 1e-3f);
    EXPECT_NEAR(drawn.circles[0].second, 8.0f, 1e-4f);
    EXPECT_EQ(drawn.segments.size(), 1u);  // the wheel's spoke
}

TEST(DebugDraw, JointsAndCentresHaveTheirOwnLayers) {
    Scene scene;
    const RecordingDrawer joints = scene.draw(kDrawJoints);
    EXPECT_TRUE(joints.outlines.empty());
    EXPECT_TRUE(joints.circles.empty());
    // The first segment runs from the ground's origin at y = 100 to the axle at y = 60.
    ASSERT_EQ(joints.segments.size(), 3u);
    EXPECT_NEAR(joints.segments[0].first.y, 100.0f, 1e-3f);  // from the ground's origin
    EXPECT_NEAR(joints.segments[0].second.y, 60.0f, 1e-3f);  // to the axle

    const RecordingDrawer centres = scene.draw(kDrawCentres);
    // One circle per body, the frozen one included.
    EXPECT_EQ(centres.circles.size(), 3u);
    EXPECT_TRUE(centres.segments.empty());

    const RecordingDrawer nothing = scene.draw(0);
    EXPECT_TRUE(nothing.outlines.empty() && nothing.circles.empty() && nothing.segments.empty());
}

}  // namespace
}  // namespace regolith::physics
