// A field that bounces stands for a gas: fast impacts turn back by the restitution, slow touches do
// not, and every particle loses speed at the rate its damping sets, so the gas neither clumps nor
// runs on for ever.
#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <vector>

#include "fluid/fluid_scene.h"

namespace regolith::fluid {
namespace {

using testing::FluidScene;
using testing::gasField;

ParticleDef moving(float x, float y, float vx, float vy) {
    ParticleDef def;
    def.x = x;
    def.y = y;
    def.vx = vx;
    def.vy = vy;
    def.flags = kColorMixing;
    return def;
}

// What one second of flight keeps of a particle's speed at damping 10.
const float kSecondKept = std::exp(-0.15f);

TEST(GasWall, FastParticleBouncesBackWithTheRestitutionAndSlowOneStays) {
    struct Case {
        float restitution, speed, expectedBack;  // px/s after the bounce, away from the wall
    };
    for (const Case c : {Case{1.0f, 600.0f, 600.0f}, Case{0.5f, 600.0f, 300.0f}, Case{1.0f, 6.0f, 0.0f}}) {
        FluidScene scene(gasField(c.restitution));
        scene.world.SetGravity(b2Vec2(0.0f, 0.0f));
        scene.addWall(600.0f, 400.0f, 8.0f, 200.0f);
        // It reaches the wall's clearance halfway through the run.
        const int id = scene.fluid.createParticle(moving(589.0f - c.speed / 6.0f, 400.0f, c.speed, 0.0f));
        scene.run(20);
        const ParticleState p = scene.fluid.particle(id);
        EXPECT_LT(p.x, 592.0f);
        EXPECT_NEAR(-p.vx, c.expectedBack * std::pow(kSecondKept, 20.0f / 60.0f), 0.03f * c.speed + 1.0f)
            << "restitution " << c.restitution << " at " << c.speed << " px/s";
    }
}

// Two equal particles meeting head-on trade their speeds, as equal elastic balls do.
TEST(GasPairs, HeadOnImpactTradesSpeeds) {
    FluidScene scene(gasField());
    scene.world.SetGravity(b2Vec2(0.0f, 0.0f));
    const int left = scene.fluid.createParticle(moving(400.0f, 300.0f, 300.0f, 0.0f));
    const int right = scene.fluid.createParticle(moving(460.0f, 300.0f, -100.0f, 0.0f));
    scene.run(30);
    const float kept = std::pow(kSecondKept, 0.5f);
    EXPECT_NEAR(scene.fluid.particle(left).vx, -100.0f * kept, 8.0f);
    EXPECT_NEAR(scene.fluid.particle(right).vx, 300.0f * kept, 8.0f);
}

// 600 particles flying every which way in a closed box: the energy goes only at the damping's rate,
// the gas stays spread through the whole box, and no particle gets out.
TEST(GasInABox, StaysSpreadLosesSpeedAtTheDampingRateAndStaysInside) {
    FluidScene scene(gasField());
    scene.world.SetGravity(b2Vec2(0.0f, 0.0f));
    scene.addClosedBox(100.0f, 100.0f, 900.0f, 700.0f);
    std::mt19937 random(7);
    std::uniform_real_distribution<float> x(110.0f, 890.0f), y(110.0f, 690.0f), turn(0.0f, 6.2832f);
    std::vector<int> ids;
    for (int i = 0; i < 600; ++i) {
        const float a = turn(random);
        ids.push_back(scene.fluid.createParticle(
            moving(x(random), y(random), 500.0f * std::cos(a), 500.0f * std::sin(a))));
    }
    scene.run(30);
    const auto energy = [&] {
        double sum = 0.0;
        for (const ParticleState& p : scene.states(ids)) sum += p.vx * p.vx + p.vy * p.vy;
        return sum;
    };
    const double start = energy();
    scene.run(120);
    EXPECT_NEAR(energy() / start, std::pow(kSecondKept, 4.0f), 0.05);
    int leftHalf = 0;
    for (const ParticleState& p : scene.states(ids)) {
        ASSERT_GT(p.x, 100.0f);
        ASSERT_LT(p.x, 900.0f);
        ASSERT_GT(p.y, 100.0f);
        ASSERT_LT(p.y, 700.0f);
        if (p.x < 500.0f) ++leftHalf;
    }
    EXPECT_NEAR(leftHalf, 300, 45);
}

// A particle bouncing off a free body hands it twice its momentum, at the mass the field gives it.
TEST(GasOnBodies, BounceGivesAFreeBodyTheParticlesMomentumTwice) {
    FluidScene scene(gasField());
    scene.world.SetGravity(b2Vec2(0.0f, 0.0f));
    b2Body* box = scene.addDynamicBox(600.0f, 400.0f, 50.0f, 50.0f, 0.5f);
    const int id = scene.fluid.createParticle(moving(530.0f, 400.0f, 600.0f, 0.0f));
    scene.run(20);
    // density × spacing² / gravity scale, in Box2D's kilograms; 600 px/s is 60 m/s
    const float particleMass = 0.1f * 0.6f * 0.6f / 0.5f;
    EXPECT_NEAR(box->GetMass() * box->GetLinearVelocity().x, 2.0f * particleMass * 60.0f,
                0.15f * particleMass * 60.0f);
    EXPECT_LT(scene.fluid.particle(id).vx, -500.0f);
}

}  // namespace
}  // namespace regolith::fluid
