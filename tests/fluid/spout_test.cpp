#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "fluid/fluid_scene.h"

namespace regolith::fluid {
namespace {

using testing::FluidScene;

// The lab scenes' spout: one water particle a frame, made on the same point and sent down at
// 300 px/s, so that each is made about 5 px behind the one before, well inside the rest spacing.
// Sixty particles a second of 12 px spacing make a jet about 29 px wide at that speed: the stream
// must widen to that without being flung apart, and pool below.
TEST(Spout, OneParticleAFrameFallsAsANarrowStreamAndPoolsInTheVesselBelow) {
    constexpr float kSpoutX = 180.0f, kSpoutY = 50.0f;
    constexpr float kRim = 200.0f, kFloor = 450.0f, kLeftWall = 40.0f, kRightWall = 320.0f;
    constexpr float kDiameter = 16.0f;
    FieldSettings field;
    field.gravityScale = 0.5f;
    field.density = 0.1f;
    FluidScene scene(field);
    scene.addWall(0.5f * (kLeftWall + kRightWall), kFloor + 10.0f, 0.5f * (kRightWall - kLeftWall) + 20.0f,
                  10.0f);
    scene.addWall(kLeftWall - 10.0f, 0.5f * (kRim + kFloor), 10.0f, 0.5f * (kFloor - kRim));
    scene.addWall(kRightWall + 10.0f, 0.5f * (kRim + kFloor), 10.0f, 0.5f * (kFloor - kRim));

    std::vector<int> ids;
    float highest = kSpoutY, widest = 0.0f, fastestUp = 0.0f;
    for (int frame = 0; frame < 600; ++frame) {
        if (frame < 300) {
            ParticleDef def = testing::at(kSpoutX, kSpoutY);
            def.vx = -0.5f;
            def.vy = 300.0f;
            ids.push_back(scene.fluid.createParticle(def));
        }
        scene.run(1);
        for (const ParticleState& p : scene.states(ids)) {
            if (p.y >= kRim) continue;  // only the falling stream, not the pool's own splashing
            highest = std::min(highest, p.y);
            widest = std::max(widest, std::abs(p.x - kSpoutX));
            fastestUp = std::max(fastestUp, -p.vy);
        }
    }
    EXPECT_GE(highest, kSpoutY - 0.5f * kDiameter) << "water rose above the spout";
    EXPECT_LE(fastestUp, 1.0f) << "the stream sprayed upwards";
    EXPECT_LE(widest, 2.0f * kDiameter) << "the stream fanned out before it landed";

    int inside = 0;
    for (const ParticleState& p : scene.states(ids)) {
        if (p.x > kLeftWall && p.x < kRightWall && p.y > kRim - 40.0f && p.y < kFloor) ++inside;
    }
    EXPECT_EQ(inside, static_cast<int>(ids.size())) << "water landed outside the vessel";
    EXPECT_LT(scene.meanSpeed(ids), 10.0f) << "the pool did not come to rest";
}

}  // namespace
}  // namespace regolith::fluid
