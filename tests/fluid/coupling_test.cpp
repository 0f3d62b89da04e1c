#include <gtest/gtest.h>

#include <vector>

#include "fluid/fluid_scene.h"

namespace regolith::fluid {
namespace {

using testing::FluidScene;

FieldSettings smallDrops() {
    FieldSettings field;
    field.radius = 4.0f;
    field.gravityScale = 0.5f;
    field.density = 0.1f;
    field.damping = 10.0f;
    return field;
}

// A thin chain wall, hit head-on and at a slant by the fastest particles the scenes shoot.
TEST(ChainWall, ParticleShotAtAThousandPixelsPerSecondStaysOnItsSide) {
    struct Shot {
        float vx, vy;
    };
    for (const Shot shot :
         {Shot{1000.0f, 0.0f}, Shot{-1000.0f, 0.0f}, Shot{700.0f, 700.0f}, Shot{1000.0f, -300.0f}}) {
        FluidScene scene(smallDrops());
        scene.addChain({{500.0f, 100.0f}, {500.0f, 700.0f}});
        ParticleDef def;
        def.x = shot.vx > 0.0f ? 470.0f : 530.0f;
        def.y = 300.0f;
        def.vx = shot.vx;
        def.vy = shot.vy;
        const int id = scene.fluid.createParticle(def);
        for (int frame = 0; frame < 120; ++frame) {
            scene.run(1);
            const float x = scene.fluid.particle(id).x;
            ASSERT_TRUE(shot.vx > 0.0f ? x < 500.0f : x > 500.0f)
                << "crossed at frame " << frame << " shot (" << shot.vx << ", " << shot.vy << ")";
        }
    }
}

// A stream poured against a closed chain vessel, as the lab outlines are: none gets through.
TEST(ChainWall, StreamIntoAChainVesselStaysInside) {
    FluidScene scene(smallDrops());
    scene.addChain({{300.0f, 100.0f}, {300.0f, 600.0f}, {700.0f, 600.0f}, {700.0f, 100.0f}});
    std::vector<int> ids;
    for (int frame = 0; frame < 300; ++frame) {
        ParticleDef def;
        def.x = 500.0f;
        def.y = 300.0f;
        def.vx = (frame % 2 ? 1.0f : -1.0f) * 1000.0f;
        def.vy = 200.0f;
        ids.push_back(scene.fluid.createParticle(def));
        scene.run(1);
    }
    scene.run(120);
    for (const ParticleState& p : scene.states(ids)) {
        ASSERT_GT(p.x, 300.0f);
        ASSERT_LT(p.x, 700.0f);
        ASSERT_LT(p.y, 600.0f);
    }
}

// Shots at the most outward corner of a rounded vessel's outline, as the gas tank fires them: a
// particle that crosses the line of one link beside the corner belongs to the other link, whose
// rounded end must not push it on outwards.
TEST(ChainWall, ShotsAtACornerOfTheChainStayInside) {
    for (float y = 344.0f; y <= 358.0f; y += 0.5f) {
        for (const float speed : {600.0f, 800.0f, 1000.0f}) {
            FluidScene scene(smallDrops());
            scene.world.SetGravity(b2Vec2(0.0f, 1.0f));
            scene.addChain(
                {{900.0f, 222.0f}, {922.0f, 302.0f}, {933.0f, 351.0f}, {928.0f, 412.0f}, {901.0f, 468.0f}});
            ParticleDef def;
            def.x = 880.0f;
            def.y = y;
            def.vx = speed;
            const int id = scene.fluid.createParticle(def);
            for (int frame = 0; frame < 30; ++frame) {
                scene.run(1);
                ASSERT_LT(scene.fluid.particle(id).x, 933.0f)
                    << "shot at y " << y << ", " << speed << " px/s";
            }
        }
    }
}

// Particles faster than any stream, shot through a wall slab 16 px thick, as room walls are: each
// comes back on its own side, however far past the slab's far face its step would have taken it.
TEST(BoxWall, FastParticleNeverEndsOnTheFarSide) {
    for (const float speed : {1000.0f, 1300.0f, 1600.0f, 2000.0f}) {
        for (const float start : {480.0f, 484.0f, 488.0f, 491.0f}) {
            FluidScene scene(smallDrops());
            scene.addWall(500.0f, 400.0f, 8.0f, 300.0f);
            ParticleDef def;
            def.x = start;
            def.y = 400.0f;
            def.vx = speed;
            const int id = scene.fluid.createParticle(def);
            for (int frame = 0; frame < 10; ++frame) {
                scene.run(1);
                ASSERT_LT(scene.fluid.particle(id).x, 492.0f) << speed << " px/s from x " << start;
            }
        }
    }
}

FieldSettings water() {
    FieldSettings field;
    field.gravityScale = 0.5f;
    field.density = 0.1f;
    return field;
}

// A floor that is frozen, or whose fixture is removed, lets the water through at once.
TEST(Bodies, FrozenBodiesAndRemovedFixturesStopTakingPart) {
    enum class Removal { Freeze, DestroyFixture };
    for (const Removal removal : {Removal::Freeze, Removal::DestroyFixture}) {
        FluidScene scene(water());
        b2BodyDef def;
        b2Body* shelf = scene.world.CreateBody(&def);
        b2Fixture* fixture = scene.addBox(shelf, 500.0f, 400.0f, 200.0f, 10.0f);
        const std::vector<int> ids = scene.addGrid(400.0f, 350.0f, 12, 3, 16.0f, 8.0f);
        scene.run(120);
        for (const ParticleState& p : scene.states(ids)) ASSERT_LT(p.y, 390.0f);
        if (removal == Removal::Freeze) {
            shelf->SetEnabled(false);
        } else {
            shelf->DestroyFixture(fixture);
        }
        scene.run(1);
        const float before = scene.fluid.particle(ids[0]).vy;
        scene.run(120);  // free fall would take them 36 px lower: below the shelf
        for (const ParticleState& p : scene.states(ids)) EXPECT_GT(p.y, 415.0f);
        EXPECT_GT(scene.fluid.particle(ids[0]).vy, before);
    }
}

// A kinematic paddle, as tall as the tank, sweeping through a pool drives the water ahead of it.
TEST(Bodies, MovingWallPushesTheLiquid) {
    FluidScene scene(water());
    scene.addClosedBox(200.0f, 300.0f, 800.0f, 700.0f);
    b2BodyDef def;
    def.type = b2_kinematicBody;
    def.position = FluidScene::metres(207.0f, 500.0f);
    b2Body* paddle = scene.world.CreateBody(&def);
    scene.addBox(paddle, 0.0f, 0.0f, 6.0f, 199.0f);
    const std::vector<int> ids = scene.addGrid(230.0f, 560.0f, 35, 17, 16.0f, 8.0f);
    scene.run(200);
    paddle->SetLinearVelocity({physics::toMetres(120.0f), 0.0f});
    scene.run(150);  // the paddle travels 300 px
    const float paddleBack = physics::toPixels(paddle->GetPosition().x) - 6.0f;
    int behind = 0;
    float meanVx = 0.0f;
    for (const ParticleState& p : scene.states(ids)) {
        if (p.x < paddleBack) ++behind;
        meanVx += p.vx;
    }
    EXPECT_EQ(behind, 0) << "water got past the paddle";
    EXPECT_GT(meanVx / static_cast<float>(ids.size()), 10.0f);
}

}  // namespace
}  // namespace regolith::fluid
