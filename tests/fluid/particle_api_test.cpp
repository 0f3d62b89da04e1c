/*
 * Drives the particle system through its public calls and checks what a caller can rely on:
 * default settings, the cap on particles, ids, units, gravity and filtered visits. Most tests set
 * up a FieldSettings, build a FluidScene from it, create particles, advance by frames and read the
 * state back by id. Distances are in pixels, with y growing downwards and ten pixels to the metre,
 * while gravity is set on the Box2D world in m/s². Turning gravity off, or not stepping at all,
 * keeps the expected positions simple to work out.
 */
#include <gtest/gtest.h>

#include <vector>

#include "fluid/fluid_scene.h"

namespace regolith::fluid {
namespace {

using testing::FluidScene;

// Built on a bare world rather than through FluidScene, which is handed a FieldSettings, so the
// values read are the system's own.
TEST(ParticleField, DefaultsBeforeAnySettings) {
    b2World world({0.0f, 10.0f});
    ParticleSystem fluid(world, 60.0f);
    const FieldSettings& f = fluid.field();
    EXPECT_FLOAT_EQ(f.radius, 8.0f);
    EXPECT_EQ(f.maxCount, 10000);
    EXPECT_FLOAT_EQ(f.gravityScale, 1.0f);
    EXPECT_FLOAT_EQ(f.density, 1.0f);
    EXPECT_FLOAT_EQ(f.damping, 1.0f);
}

TEST(ParticleField, ParticlesBeyondTheMaximumAreRefusedAndNothingBreaks) {
    FieldSettings field;
    field.maxCount = 3;
    FluidScene scene(field);
    std::vector<int> ids;
    for (int i = 0; i < 5; ++i)
        ids.push_back(scene.fluid.createParticle(testing::at(100.0f + 2.0f * i, 100.0f)));
    // A refused call returns -1 and uses up no id: after 0, 1, 2 and two refusals, the next
    // particle made below gets 3, not 5.
    EXPECT_EQ(ids, (std::vector<int>{0, 1, 2, -1, -1}));
    EXPECT_EQ(scene.fluid.count(), 3);
    scene.run(5);
    EXPECT_FALSE(scene.fluid.exists(-1));
    // Room freed by a destroyed particle can be used again, under a new id.
    scene.fluid.destroyParticle(1);
    EXPECT_EQ(scene.fluid.createParticle(testing::at(100.0f, 100.0f)), 3);
    EXPECT_EQ(scene.fluid.count(), 3);
}

TEST(Particles, StateIsInPixelsAndPixelsPerSecondAndIdsStayValid) {
    FieldSettings field;
    field.gravityScale = 0.0f;
    FluidScene scene(field);
    ParticleDef def;
    def.x = 200.0f;
    def.y = 150.0f;
    def.vx = 120.0f;
    def.vy = -60.0f;
    const int a = scene.fluid.createParticle(def);
    const int b = scene.fluid.createParticle(testing::at(600.0f, 150.0f));
    // 120 px/s for 0.5 s adds 60 to x = 200, and -60 px/s takes 30 from y = 150, hence 260 and 120
    // below.
    scene.run(30);  // half a second of free flight
    const ParticleState s = scene.fluid.particle(a);
    EXPECT_NEAR(s.x, 260.0f, 1.0f);
    EXPECT_NEAR(s.y, 120.0f, 1.0f);
    EXPECT_NEAR(s.vx, 120.0f, 1.0f);
    EXPECT_NEAR(s.vy, -60.0f, 1.0f);

    scene.fluid.setParticleVelocity(b, 0.0f, 300.0f);
    // One frame at 300 px/s is 300 / 60 = 5 px, so y goes from 150 to 155.
    scene.run(1);
    EXPECT_NEAR(scene.fluid.particle(b).vy, 300.0f, 1.0f);
    EXPECT_NEAR(scene.fluid.particle(b).y, 155.0f, 0.5f);

    scene.fluid.destroyParticle(a);
    EXPECT_FALSE(scene.fluid.exists(a));
    EXPECT_TRUE(scene.fluid.exists(b));
    EXPECT_EQ(scene.fluid.count(), 1);
    // Reading a destroyed id, or one never given out such as 12345, yields an all-zero state, so a
    // caller needs exists() to tell it from a particle at the origin.
    const ParticleState gone = scene.fluid.particle(a);
    EXPECT_EQ(gone.x, 0.0f);
    EXPECT_EQ(gone.y, 0.0f);
    EXPECT_EQ(gone.vx, 0.0f);
    EXPECT_EQ(gone.vy, 0.0f);
    EXPECT_EQ(scene.fluid.particle(12345).x, 0.0f);
    scene.run(2);
    EXPECT_NEAR(scene.fluid.particle(b).x, 600.0f, 0.5f);  // b kept its id through a's removal
}

TEST(Particles, GravityComesFromTheWorldTimesTheFieldScale) {
    FieldSettings field;
    field.gravityScale = 0.5f;
    FluidScene scene(field);
    const int id = scene.fluid.createParticle(testing::at(300.0f, 100.0f));
    scene.run(60);
    // 10 m/s² × 0.5 for one second: 5 m/s, i.e. 50 px/s.
    EXPECT_NEAR(scene.fluid.particle(id).vy, 50.0f, 1.0f);
    // Gravity is read from the world as the fluid steps, not kept from construction: with it off,
    // the speed must hold at 50 px/s.
    scene.world.SetGravity({0.0f, 0.0f});
    scene.run(30);
    EXPECT_NEAR(scene.fluid.particle(id).vy, 50.0f, 1.0f);
    // A step longer than a frame is taken as frames.
    scene.world.SetGravity({0.0f, 10.0f});
    // Only the fluid is stepped here. Half a second at 50 px/s² adds 25 px/s, giving 75.
    scene.fluid.step(0.5f);
    EXPECT_NEAR(scene.fluid.particle(id).vy, 75.0f, 1.0f);
    // Start, then 25 px falling from rest for 1 s, 25 px coasting for 0.5 s, and 50 × 0.5 + 0.5 ×
    // 50 × 0.25 = 31.25 px in the last half second. One undivided step moving at the final 75 px/s
    // would cover 37.5 px there and miss the tolerance.
    EXPECT_NEAR(scene.fluid.particle(id).y, 100.0f + 25.0f + 25.0f + 31.25f, 1.5f);
}

TEST(ForEachMatching, MatchesParticlesHoldingEveryMaskBitInTheCategory) {
    FieldSettings field;
    field.gravityScale = 0.0f;
    FluidScene scene(field);
    struct Made {
        unsigned flags;
        int category;
    };
    // Row i is made at x = 100 + 100 i, so an x in the results names its row: 400 is the only
    // particle of category 2.
    const std::vector<Made> made = {{kWater, 1},
                                    {kViscous | kColorMixing, 1},
                                    {kColorMixing, 1},
                                    {kViscous | kColorMixing, 2},
                                    {kViscous, 1}};
    for (std::size_t i = 0; i < made.size(); ++i) {
        ParticleDef def;
        def.x = 100.0f + 100.0f * static_cast<float>(i);
        def.y = 100.0f;
        def.flags = made[i].flags;
        def.category = made[i].category;
        def.color = {10, 20, static_cast<std::uint8_t>(i)};
        def.alpha = 0.5f;
        scene.fluid.createParticle(def);
    }
    struct Case {
        unsigned mask;
        int category;
        std::vector<float> xs;
    };
    const std::vector<Case> cases = {
        {0, 1, {100.0f, 200.0f, 300.0f, 500.0f}},  // mask 0 matches every particle of the category
        {kColorMixing, 1, {200.0f, 300.0f}},      {kViscous | kColorMixing, 1, {200.0f}},
        {kViscous | kColorMixing, 2, {400.0f}},   {kPowder, 1, {}},
    };
    for (const Case& c : cases) {
        std::vector<float> xs;
        // The positions are gathered in visiting order and compared as a sequence, so this also
        // pins visits to creation order.
        scene.fluid.forEachMatching(c.mask, c.category, [&](float x, float y, Rgb colour, float alpha) {
            xs.push_back(x);
            EXPECT_FLOAT_EQ(y, 100.0f);
            EXPECT_EQ(colour.r, 10);
            // Blue holds the row number, which x gives back: at x = 300 it must be 2. A colour
            // paired with the wrong particle fails here.
            EXPECT_EQ(colour.b, static_cast<int>((x - 100.0f) / 100.0f));
            EXPECT_FLOAT_EQ(alpha, 0.5f);
        });
        EXPECT_EQ(xs, c.xs) << "mask " << c.mask << " category " << c.category;
    }
    // Id 1 is the row at x = 200. Of the two colour-mixing particles in category 1, only the one
    // at x = 300 is left to visit.
    scene.fluid.destroyParticle(1);
    int visited = 0;
    scene.fluid.forEachMatching(kColorMixing, 1, [&](float, float, Rgb, float) { ++visited; });
    EXPECT_EQ(visited, 1);
}

}  // namespace
}  // namespace regolith::fluid
