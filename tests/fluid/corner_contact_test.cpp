// Fast gas particles thrown into the corners where a gate meets a vessel's walls: the gate and each
// wall are fixtures of their own, the walls' chains turn away at the corner, and one of the corners
// leaves a gap a pixel wide. Whatever a particle meets first, and whichever fixture was made first,
// it stays in the vessel and keeps its clearance from every wall.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/physics/units.h"
#include "fluid/fluid_scene.h"

namespace regolith::fluid {
namespace {

using testing::FluidScene;
using testing::gasField;

// A vessel's neck, 98 px high, shut on the left by a gate along x = 540. The upper wall runs in from
// the right to the gate's top and turns up; the lower wall runs in to x = 540 a pixel below the
// gate's foot and turns down. Every outline is laid both ways, as the game binds them.
constexpr float kGateX = 540.0f;
constexpr float kGateTop = 320.0f, kGateFoot = 418.0f, kLowerTop = 419.0f;

float upperWallY(float x) {
    return 320.0f + (x - 540.0f) * (2.0f / 54.0f);  // from (540, 320) to (594, 322)
}

void addOutline(FluidScene& scene, std::vector<b2Vec2> points) {
    scene.addChain(points);
    std::reverse(points.begin(), points.end());
    scene.addChain(points);
}

void addNeck(FluidScene& scene, bool gateFirst) {
    auto gate = [&] { addOutline(scene, {{kGateX, kGateTop}, {kGateX, kGateFoot}}); };
    if (gateFirst) gate();
    addOutline(scene, {{594.0f, 322.0f}, {540.0f, 320.0f}, {541.0f, 307.0f}});
    addOutline(scene, {{540.0f, 428.0f}, {540.0f, kLowerTop}, {600.0f, kLowerTop}});
    if (!gateFirst) gate();
}

struct Throw {
    float x, y;    // px, just off the gate, near one of the corners
    float angle;   // degrees from +x, screen axes (y down)
};

TEST(CornerContact, FastParticleThrownIntoACornerOfTwoFixturesStaysInsideAtItsClearance) {
    // Into the upper corner, up and to the left; into the lower one, down and to the left.
    std::vector<Throw> throws;
    for (float angle = 190.0f; angle <= 260.0f; angle += 5.0f) {
        for (const b2Vec2 start : {b2Vec2(543.5f, 324.0f), b2Vec2(544.0f, 326.0f), b2Vec2(546.0f, 330.0f)})
            throws.push_back({start.x, start.y, angle});
    }
    for (float angle = 100.0f; angle <= 170.0f; angle += 5.0f) {
        for (const b2Vec2 start : {b2Vec2(543.5f, 414.0f), b2Vec2(544.0f, 410.0f), b2Vec2(546.0f, 406.0f)})
            throws.push_back({start.x, start.y, angle});
    }
    // Nearer a wall than this, a particle has been pushed into its clearance (3 px and the skin).
    constexpr float kKept = 2.5f;
    constexpr float kSpeed = 1000.0f;
    for (const bool gateFirst : {false, true}) {
        for (const Throw& t : throws) {
            FluidScene scene(gasField());
            scene.world.SetGravity(b2Vec2(0.0f, 0.0f));
            addNeck(scene, gateFirst);
            ParticleDef def;
            def.x = t.x;
            def.y = t.y;
            const float radians = physics::toRadians(t.angle);
            def.vx = kSpeed * std::cos(radians);
            def.vy = kSpeed * std::sin(radians);
            const int id = scene.fluid.createParticle(def);
            // Two frames: into the corner, and back out along the neck.
            for (int frame = 1; frame <= 2; ++frame) {
                scene.run(1);
                const ParticleState p = scene.fluid.particle(id);
                const float clear = std::min({p.x - kGateX, p.y - upperWallY(p.x), kLowerTop - p.y});
                EXPECT_GT(clear, kKept) << "thrown from (" << t.x << ", " << t.y << ") at " << t.angle
                                        << " degrees, " << (gateFirst ? "gate" : "walls")
                                        << " made first: at (" << p.x << ", " << p.y << ") on frame "
                                        << frame;
            }
        }
    }
}

}  // namespace
}  // namespace regolith::fluid
