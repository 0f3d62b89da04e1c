#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "fluid/fluid_scene.h"

namespace regolith::fluid {
namespace {

using testing::FluidScene;

FieldSettings labWater() {
    FieldSettings field;
    field.radius = 8.0f;
    field.gravityScale = 0.5f;
    field.density = 0.1f;
    return field;
}

float medianOf(std::vector<float> values) {
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

// Two vessels joined below: a tank split by a thin chain that stops 100 px above the floor. Water
// poured into the left one, a particle a frame as the lab's spout does, finds one level in both.
TEST(CommunicatingVessels, WaterPouredIntoOneStandsAtOneLevelInBoth) {
    FluidScene scene(labWater());
    scene.addClosedBox(300.0f, 150.0f, 700.0f, 600.0f);
    scene.addChain({{500.0f, 150.0f}, {500.0f, 500.0f}});
    std::vector<int> ids;
    for (int frame = 0; frame < 600; ++frame) {
        ParticleDef def;
        def.x = 360.0f;
        def.y = 180.0f;
        def.vx = -0.5f;
        def.vy = 300.0f;
        ids.push_back(scene.fluid.createParticle(def));
        scene.run(1);
    }
    scene.run(600);
    const std::vector<ParticleState> water = scene.states(ids);
    const float left = medianOf(testing::surfaceTops(water, 316.0f, 484.0f, 24.0f));
    const float right = medianOf(testing::surfaceTops(water, 516.0f, 684.0f, 24.0f));
    EXPECT_LT(left, 500.0f) << "the channel must be under water for the test to mean anything";
    EXPECT_NEAR(left, right, 32.0f);  // two diameters
    for (const ParticleState& p : water) {
        ASSERT_GT(p.x, 300.0f);
        ASSERT_LT(p.x, 700.0f);
        ASSERT_LT(p.y, 600.0f);
    }
}

// Bodies in a pool: content chooses by density alone, since the liquid weighs its field density
// (kg/m² in Box2D's units) whatever its gravity scale.
TEST(Buoyancy, LighterBodyFloatsPartlyAboveTheSurfaceDenserOneSinks) {
    struct Case {
        float bodyDensity;
        bool floats;
    };
    for (const Case c : {Case{0.05f, true}, Case{0.3f, false}}) {
        FluidScene scene(labWater());
        scene.addClosedBox(300.0f, 200.0f, 700.0f, 700.0f);
        const std::vector<int> ids = scene.addGrid(310.0f, 460.0f, 25, 30, 16.0f, 8.0f);
        scene.run(120);
        const float surface = medianOf(testing::surfaceTops(scene.states(ids), 300.0f, 700.0f, 24.0f));
        b2Body* body = scene.addDynamicBox(500.0f, surface - 60.0f, 20.0f, 20.0f, c.bodyDensity);
        scene.run(600);
        const float y = physics::toPixels(body->GetPosition().y);
        const float level = medianOf(testing::surfaceTops(scene.states(ids), 300.0f, 700.0f, 24.0f));
        if (c.floats) {
            EXPECT_LT(y - 20.0f, level) << "the top must stand out of the water";
            EXPECT_GT(y + 20.0f, level) << "the bottom must be in the water";
        } else {
            // On the floor, or on the film of particles trapped under it: two spacings at most.
            EXPECT_GT(y + 20.0f, 700.0f - 24.0f) << "should rest on the floor";
        }
    }
}

// The heaviest liquid the scenes make against a body a tenth as dense: it bobs up and floats, and
// the pushes of such heavy particles do not fling it about.
TEST(Buoyancy, LightBodyInTheDensestLiquidFloatsCalmly) {
    FieldSettings field = labWater();
    field.density = 10.0f;
    FluidScene scene(field);
    scene.addClosedBox(300.0f, 200.0f, 700.0f, 700.0f);
    const std::vector<int> ids = scene.addGrid(310.0f, 460.0f, 25, 30, 16.0f, 8.0f);
    scene.run(120);
    b2Body* body = scene.addDynamicBox(500.0f, 500.0f, 20.0f, 20.0f, 1.0f);  // starts under water
    float fastest = 0.0f;
    for (int i = 0; i < 40; ++i) {
        scene.run(15);
        fastest = std::max(fastest, physics::toPixels(body->GetLinearVelocity().Length()));
    }
    const float level = medianOf(testing::surfaceTops(scene.states(ids), 300.0f, 700.0f, 24.0f));
    EXPECT_LT(fastest, 300.0f);
    EXPECT_LT(physics::toPixels(body->GetPosition().y) - 20.0f, level) << "should float up to the surface";
}

}  // namespace
}  // namespace regolith::fluid
