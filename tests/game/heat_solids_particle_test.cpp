// Heat in solids built from rigid particle groups: the 9 × 9 block and its corners, the drawn spin
// rates on each side of the lines, the second block landing on the first, and a block that keeps
// its shape and holds still where the rules read it.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "core/globals.h"
#include "engine/render/canvas.h"
#include "game/support/scene.h"
#include "gases/solids/particle_heat_scenes.h"

namespace regolith::gases {
namespace {

using testing::Scene;
using testing::withPixels;

template <class Controller>
Controller& controllerOf(Scene& scene, const runtime::TypeRef& type) {
    auto* c = scene.room().first<Controller>(type);
    if (c == nullptr) throw std::runtime_error(scene.room().name() + " has no " + type.name());
    return *c;
}

fluid::ParticleState particleOf(Scene& scene, const ParticleBlock& block, std::size_t n) {
    return scene.room().particles().particle(block.molecules.ids[n]);
}

// Degrees per frame by which each member's drawn angle grew over the next frame.
std::vector<double> ratesOverNextFrame(Scene& scene, const ParticleBlock& block) {
    const std::vector<double> before = block.molecules.angles;
    scene.run(1);
    std::vector<double> rates;
    for (std::size_t n = 0; n < before.size(); ++n)
        rates.push_back((block.molecules.angles[n] - before[n]) * block.molecules.dirs[n]);
    return rates;
}

// The rates of row r (0 at the top) of a 9 × 9 block.
std::vector<double> row(const std::vector<double>& rates, int r) {
    return {rates.begin() + 9 * r, rates.begin() + 9 * r + 9};
}

// How far any two members moved apart or together since the block was made: a rigid block keeps 0.
double worstStretch(Scene& scene, const ParticleBlock& block,
                    const std::vector<fluid::ParticleState>& start) {
    double worst = 0.0;
    for (std::size_t a = 0; a < start.size(); a += 7)
        for (std::size_t b = a + 1; b < start.size(); b += 5) {
            const fluid::ParticleState pa = particleOf(scene, block, a), pb = particleOf(scene, block, b);
            const double now = std::hypot(pa.x - pb.x, pa.y - pb.y);
            const double then = std::hypot(start[a].x - start[b].x, start[a].y - start[b].y);
            worst = std::max(worst, std::abs(now - then));
        }
    return worst;
}

std::vector<fluid::ParticleState> positionsOf(Scene& scene, const ParticleBlock& block) {
    std::vector<fluid::ParticleState> out;
    for (std::size_t n = 0; n < block.molecules.size(); ++n) out.push_back(particleOf(scene, block, n));
    return out;
}

TEST(HeatInParticleSolids, BlockIsNineRowsOfNineWithItsCornersAtZeroEightEightyAndSeventyTwo) {
    Scene scene("room_hard_on_hard_hot");
    auto& c = controllerOf<HardOnHardHot>(scene, kHardOnHardHotType);
    ASSERT_EQ(c.first.molecules.size(), 81u);
    EXPECT_EQ(c.base_part_count, 81);
    EXPECT_EQ(c.first.corners, (std::array<std::size_t, 4>{0, 8, 80, 72}));
    const fluid::ParticleState topLeft = particleOf(scene, c.first, 0);
    const fluid::ParticleState bottomRight = particleOf(scene, c.first, 80);
    EXPECT_NEAR(topLeft.x, 424.0f, 0.01f);
    EXPECT_NEAR(topLeft.y, 334.0f, 0.01f);
    EXPECT_NEAR(bottomRight.x, 616.0f, 0.01f);
    EXPECT_NEAR(bottomRight.y, 526.0f, 0.01f);
    for (int d : c.first.molecules.dirs) EXPECT_TRUE(d == 1 || d == -1);
    scene.run(1);
    EXPECT_FLOAT_EQ(c.first.x3, particleOf(scene, c.first, 80).x);
    EXPECT_FLOAT_EQ(c.first.y4, particleOf(scene, c.first, 72).y);
    EXPECT_EQ(c.second.x1, 0.0f) << "the second block's outline stays at (0, 0) until it exists";
    EXPECT_EQ(c.second.y3, 0.0f);
    EXPECT_TRUE(scene.drew("81"));
}

TEST(HeatInParticleSolids, TwoSolidRatesAreTwentyAboveTheFrontEightyBelowItThenFiftyAboveTheMiddleLine) {
    Scene scene("room_hard_on_hard_hot");
    auto& c = controllerOf<HardOnHardHot>(scene, kHardOnHardHotType);
    scene.run(100);
    for (double rate : ratesOverNextFrame(scene, c.first)) EXPECT_DOUBLE_EQ(rate, 20.0);
    // The front reaches the bottom row, which rests at y 526, on frame 269 or 270; from then on
    // every molecule spins by the side of the front it stands on.
    scene.run(164);
    EXPECT_EQ(row(ratesOverNextFrame(scene, c.first), 8), std::vector<double>(9, 20.0)) << "frame 266";
    scene.run(4);
    EXPECT_EQ(row(ratesOverNextFrame(scene, c.first), 8), std::vector<double>(9, 80.0)) << "frame 271";
    const std::vector<double> rates = ratesOverNextFrame(scene, c.first);
    for (std::size_t n = 0; n < rates.size(); ++n)
        EXPECT_DOUBLE_EQ(rates[n], particleOf(scene, c.first, n).y < c.lines.y_level ? 20.0 : 80.0) << n;
    EXPECT_DOUBLE_EQ(c.rot_speed, 80.0);
    EXPECT_TRUE(scene.drew("80"));

    // Frame 1700: the middle line at 370 between the lower block's rows at 358 and 382, the front
    // at 290 between the upper block's two lowest rows.
    scene.run(1699 - 272);
    ASSERT_TRUE(c.second.exists());
    const std::vector<double> lower = ratesOverNextFrame(scene, c.first);
    EXPECT_EQ(row(lower, 1), std::vector<double>(9, 50.0)) << "warm above the middle line";
    EXPECT_EQ(row(lower, 2), std::vector<double>(9, 80.0));
    const std::vector<double> upper = ratesOverNextFrame(scene, c.second);
    EXPECT_EQ(row(upper, 7), std::vector<double>(9, 20.0)) << "cold above the front";
    EXPECT_EQ(row(upper, 8), std::vector<double>(9, 50.0)) << "warm below it";
}

TEST(HeatInParticleSolids, SecondBlockComesAtFrame1500AndLandsOnTheFirstWhichHoldsStill) {
    Scene scene("room_hard_on_hard_hot");
    auto& c = controllerOf<HardOnHardHot>(scene, kHardOnHardHotType);
    const std::vector<fluid::ParticleState> start = positionsOf(scene, c.first);
    scene.run(1399);
    EXPECT_EQ(scene.room().count("obj_flames"), 3);
    EXPECT_DOUBLE_EQ(c.lines.y_level, 330.0);
    scene.run(1);
    EXPECT_EQ(scene.room().count("obj_flames"), 0);
    scene.run(99);
    EXPECT_FALSE(c.second.exists());
    scene.run(1);
    ASSERT_TRUE(c.second.exists()) << "frame 1500";
    EXPECT_EQ(c.second.molecules.size(), 81u);
    const std::vector<fluid::ParticleState> upperStart = positionsOf(scene, c.second);
    scene.run(700);
    const double gap = particleOf(scene, c.first, 0).y - particleOf(scene, c.second, 72).y;
    EXPECT_GT(gap, 12.0) << "resting on the lower block, not sunk into it";
    EXPECT_LT(gap, 30.0) << "come down onto it from its 38 px start";
    EXPECT_LT(std::abs(particleOf(scene, c.second, 40).vy), 5.0f) << "at rest, px/s";
    EXPECT_LT(worstStretch(scene, c.second, upperStart), 0.5);
    EXPECT_LT(worstStretch(scene, c.first, start), 0.5);
    // The landing nudges the lower block, but it stays where the lines read its rows.
    for (std::size_t n = 0; n < start.size(); n += 10) {
        const fluid::ParticleState p = particleOf(scene, c.first, n);
        EXPECT_NEAR(p.x, start[n].x, 3.0f) << n;
        EXPECT_NEAR(p.y, start[n].y, 1.0f) << n;
    }
}

TEST(HeatInParticleSolids, SingleSolidBottomRowTurnsHotOnFrame250AndThePeriodFollowsTheLastRate) {
    Scene scene("room_hot_hard_molecular_grp");
    auto& c = controllerOf<HotHardMolecularGrp>(scene, kHotHardMolecularGrpType);
    EXPECT_TRUE(core::globals(scene.game()).fixture_bind.value() >= 0);
    EXPECT_TRUE(core::globals(scene.game()).fixture_bind2.value() >= 0);
    EXPECT_EQ(scene.room().first("obj_hot_water_holder")->frame(), 1) << "straight-sided glass";
    scene.run(248);
    EXPECT_EQ(row(ratesOverNextFrame(scene, c.block), 8), std::vector<double>(9, 30.0)) << "frame 249";
    EXPECT_EQ(row(ratesOverNextFrame(scene, c.block), 8), std::vector<double>(9, 60.0)) << "frame 250";
    EXPECT_EQ(row(ratesOverNextFrame(scene, c.block), 7), std::vector<double>(9, 30.0));
    EXPECT_DOUBLE_EQ(c.rot_speed, 60.0) << "the last member sits in the bottom row";
    // With the last member hot the cycle runs to 60: the counter passes 30 without wrapping.
    while (c.front.odd_even_draw != 0) scene.run(1);
    scene.run(45);
    EXPECT_EQ(c.front.odd_even_draw, 45);
    scene.run(15);
    EXPECT_EQ(c.front.odd_even_draw, 0);
}

TEST(HeatInParticleSolids, SingleSolidBlockStaysInItsVesselKeepingItsShape) {
    Scene scene("room_hot_hard_molecular_grp");
    auto& c = controllerOf<HotHardMolecularGrp>(scene, kHotHardMolecularGrpType);
    const std::vector<fluid::ParticleState> start = positionsOf(scene, c.block);
    scene.run(1500);
    EXPECT_LT(worstStretch(scene, c.block, start), 0.5);
    const fluid::ParticleState p = particleOf(scene, c.block, 80);
    EXPECT_NEAR(p.x, 616.0f, 1.0f);
    EXPECT_NEAR(p.y, 526.0f, 1.0f);
    EXPECT_TRUE(scene.drew("81"));
}

TEST(HeatInParticleSolids, DrawsColdMoleculesTheOutlineThroughTheCornersAndBothLines) {
    Scene scene("room_hard_on_hard_hot", withPixels());
    scene.run(1);
    const render::Pixels frame = scene.canvas().readFrame();
    ASSERT_FALSE(frame.empty());
    const render::Rgba molecule = frame.at(520, 431);  // the oxygen of the block's middle member
    EXPECT_GT(molecule.b, 200);
    EXPECT_LT(molecule.r, 120);
    const render::Rgba outline = frame.at(436, 334);  // between the first two top corners' members
    EXPECT_GT(outline.r, 200);
    EXPECT_GT(outline.g, 200);
    EXPECT_GT(outline.b, 200);
    const render::Rgba front = frame.at(100, 550);
    EXPECT_GT(front.r, 200);
    EXPECT_GT(front.g, 200);
    EXPECT_LT(front.b, 80);
    const render::Rgba middle = frame.at(100, 330);
    EXPECT_GT(middle.r, 200);
    EXPECT_LT(middle.g, 80);
}

TEST(HeatProps, FlamesFlickerAtThreeTenthsOfAnAnimationFramePerFrame) {
    Scene scene("room_hard_no_particles");
    runtime::Entity& flames = *scene.room().first("obj_flames");
    scene.run(10);
    EXPECT_NEAR(flames.imageIndex, 3.0f, 1e-4f);
    scene.run(5);
    EXPECT_EQ(flames.frame(), 4);
}

}  // namespace
}  // namespace regolith::gases
