#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "fluid/fluid_scene.h"

namespace regolith::fluid {
namespace {

using testing::FluidScene;

FieldSettings labField() {
    FieldSettings field;
    field.radius = 8.0f;
    field.maxCount = 100000;
    field.gravityScale = 0.5f;
    field.density = 0.1f;
    return field;
}

GroupDef box(float x, float y, float half, unsigned flags, bool rigid = false) {
    GroupDef def;
    def.x = x;
    def.y = y;
    def.halfWidth = half;
    def.halfHeight = half;
    def.flags = flags;
    def.rigid = rigid;
    return def;
}

// A rigid block dropped into a tank with water in it: it falls, splashes, lands and settles
// without a single pair of its particles moving closer or apart.
TEST(RigidGroup, KeepsEveryPairwiseDistanceWhileFallingAndLanding) {
    FluidScene scene(labField());
    scene.addClosedBox(300.0f, 100.0f, 700.0f, 700.0f);
    scene.addGrid(310.0f, 600.0f, 25, 12, 16.0f, 8.0f);
    GroupDef def = box(520.0f, 250.0f, 40.0f, kColorMixing, true);
    def.angleDeg = 20.0f;
    const int group = scene.fluid.createGroup(def);
    const std::vector<physics::Vec2> start = scene.fluid.groupPositions(group);
    float worst = 0.0f;
    for (int i = 0; i < 40; ++i) {
        scene.run(15);
        worst = std::max(worst, testing::largestDistanceChange(start, scene.fluid.groupPositions(group)));
    }
    EXPECT_LT(worst, 0.5f);
    EXPECT_GT(scene.fluid.groupCentre(group).y, 500.0f) << "it should have fallen into the tank";
}

float extent(const std::vector<physics::Vec2>& at, bool horizontal) {
    float low = 1e9f, high = -1e9f;
    for (const physics::Vec2& p : at) {
        low = std::min(low, horizontal ? p.x : p.y);
        high = std::max(high, horizontal ? p.x : p.y);
    }
    return high - low;
}

// The scenes' blobs: elastic, springy, viscous. Dropped on a floor, one squashes and springs back.
TEST(ElasticGroup, SpringsBackToItsShapeAfterLanding) {
    FluidScene scene(labField());
    scene.addClosedBox(200.0f, 50.0f, 800.0f, 700.0f);
    const int group = scene.fluid.createGroup(box(500.0f, 450.0f, 60.0f, kSpring | kElastic | kViscous));
    const std::vector<physics::Vec2> start = scene.fluid.groupPositions(group);
    const float width = extent(start, true), height = extent(start, false);
    scene.run(400);
    const std::vector<physics::Vec2> end = scene.fluid.groupPositions(group);
    EXPECT_NEAR(extent(end, true), width, 0.1f * width);
    EXPECT_NEAR(extent(end, false), height, 0.1f * height);
    EXPECT_GT(scene.fluid.groupCentre(group).y, 600.0f) << "it should have landed";
}

// Two viscous solid groups thrown at each other meet face to face: neither enters the other.
TEST(SolidGroups, KeepOutOfEachOther) {
    FieldSettings field = labField();
    field.gravityScale = 0.0f;
    FluidScene scene(field);
    GroupDef left = box(400.0f, 300.0f, 40.0f, kViscous);
    left.vx = 200.0f;
    GroupDef right = box(600.0f, 300.0f, 40.0f, kViscous);
    right.vx = -200.0f;
    const int a = scene.fluid.createGroup(left);
    const int b = scene.fluid.createGroup(right);
    scene.run(120);
    float frontA = -1e9f, frontB = 1e9f;
    for (const physics::Vec2& p : scene.fluid.groupPositions(a)) frontA = std::max(frontA, p.x);
    for (const physics::Vec2& p : scene.fluid.groupPositions(b)) frontB = std::min(frontB, p.x);
    EXPECT_GT(frontA, 480.0f) << "they should have met";
    EXPECT_LT(frontA, frontB);
}

// The same amount dropped on a floor: water spreads into a thin sheet, powder stays in a heap, and a
// viscous liquid is still spreading when water has long reached the walls.
TEST(LiquidKinds, PowderPilesWhereWaterSpreadsAndViscousSpreadsSlower) {
    struct Outcome {
        float width, height;
    };
    auto drop = [](unsigned flags, int frames) {
        FluidScene scene(labField());
        scene.addClosedBox(0.0f, 0.0f, 1000.0f, 700.0f);
        const std::vector<int> ids = scene.addGrid(440.0f, 480.0f, 8, 24, 16.0f, 8.0f, flags);
        scene.run(frames);
        float low = 1e9f, high = -1e9f, top = 1e9f;
        for (const ParticleState& p : scene.states(ids)) {
            low = std::min(low, p.x);
            high = std::max(high, p.x);
            top = std::min(top, p.y);
        }
        return Outcome{high - low, 700.0f - top};
    };
    const Outcome water = drop(kWater, 240);
    const Outcome powder = drop(kPowder, 240);
    const Outcome viscous = drop(kViscous, 240);
    EXPECT_GT(water.width, 2.0f * powder.width);
    EXPECT_GT(powder.height, 3.0f * water.height);
    EXPECT_LT(viscous.width, 0.8f * water.width);
}

// Two touching colour-mixing particles of different colours move toward one colour; a particle
// without the flag keeps its own.
TEST(ColourMixing, TouchingMixersBlendTowardOneColour) {
    FieldSettings field = labField();
    field.gravityScale = 0.0f;
    FluidScene scene(field);
    auto make = [&](float x, unsigned flags, Rgb colour) {
        ParticleDef def;
        def.x = x;
        def.y = 300.0f;
        def.flags = flags;
        def.color = colour;
        return scene.fluid.createParticle(def);
    };
    const int red = make(300.0f, kColorMixing, {255, 0, 0});
    const int blue = make(312.0f, kColorMixing, {0, 0, 255});
    const int plain = make(600.0f, kWater, {0, 255, 0});
    const int plainNeighbour = make(612.0f, kColorMixing, {255, 255, 255});
    scene.run(60);
    std::vector<Rgb> colours(4);
    scene.fluid.forEachMatching(0, 0, [&, i = 0](float, float, Rgb c, float) mutable { colours[i++] = c; });
    const Rgb a = colours[red], b = colours[blue];
    EXPECT_LT(a.r, 255);
    EXPECT_GT(a.b, 0);
    EXPECT_GT(b.r, 0);
    EXPECT_LT(b.b, 255);
    EXPECT_LT(std::abs(a.r - b.r), 255 / 2) << "closer than they started";
    EXPECT_EQ(colours[plain].g, 255);
    EXPECT_EQ(colours[plainNeighbour].r, 255);
}

}  // namespace
}  // namespace regolith::fluid
