// Heat in solids built from molecules on motorised joints: when each row turns hot, how fast the
// joints turn, the second solid that lands on the first and takes the heat over, and a lattice
// that holds still where the rules read it.
#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>

#include "game/support/scene.h"
#include "gases/molecules/molecule.h"
#include "gases/solids/joint_heat_scenes.h"

namespace regolith::gases {
namespace {

using testing::Scene;

// Runs the two joint scenes to chosen frames and reads back what the rules did to the lattice: the
// frame each molecule shows and the speed at which it turns. The helpers reach a molecule through
// the lattice's ind[i][j], where i is the column and j the row from the top, and its spin through
// the physics body. Run lengths add up over a test, so changing one shifts every later frame
// number. Spins are compared with a tolerance because they come from the simulated body and not
// from the commanded rate.
template <class Controller>
Controller& controllerOf(Scene& scene, const runtime::TypeRef& type) {
    auto* c = scene.room().first<Controller>(type);
    if (c == nullptr) throw std::runtime_error(scene.room().name() + " has no " + type.name());
    return *c;
}

runtime::Entity& molecule(Scene& scene, const MoleculeLattice& lattice, int i, int j) {
    runtime::Entity* m = scene.room().find(lattice.ind[i][j]);
    if (m == nullptr) throw std::runtime_error("molecule gone");
    return *m;
}

// The joint's speed in rad/s, clockwise; a molecule turns with its joint.
float spinOf(Scene& scene, const runtime::Entity& m) {
    // The world reports degrees per second, so π / 180 brings the value to the rad/s that the
    // expected rates use.
    return scene.room().world().angularVelocity(m.body()) * 3.14159265f / 180.0f;
}

// Every molecule of row j shows `frame`.
bool rowShows(Scene& scene, const MoleculeLattice& lattice, int j, int frame) {
    for (int i = 0; i < MoleculeLattice::kSize; ++i)
        if (molecule(scene, lattice, i, j).frame() != frame) return false;
    return true;
}

TEST(HeatInSolidsOnJoints, LatticeIsEightyOneMoleculesPinnedTwentyFiveApartOnOneSolid) {
    Scene scene("room_hard_hard_no_particles");
    auto& c = controllerOf<HardHardNoParticles>(scene, kHardHardNoParticlesType);
    ASSERT_TRUE(c.first.built());
    EXPECT_FALSE(c.second.built());
    EXPECT_EQ(scene.room().count(kMoleculeType), 81);
    for (int i = 0; i < MoleculeLattice::kSize; ++i)
        for (int j = 0; j < MoleculeLattice::kSize; ++j) {
            const runtime::Entity& m = molecule(scene, c.first, i, j);
            EXPECT_FLOAT_EQ(m.x, 430.0f + 25.0f * i);
            // Row 0 stands at y 345 and row 8 at 545; the frames on which rows turn hot follow
            // from these heights.
            EXPECT_FLOAT_EQ(m.y, 345.0f + 25.0f * j);
            EXPECT_TRUE(c.first.dirs[i][j] == 1 || c.first.dirs[i][j] == -1);
            EXPECT_TRUE(scene.room().world().jointExists(c.first.jrev[i][j].id()));
        }
    scene.run(30);
    const runtime::Entity& m = molecule(scene, c.first, 3, 4);
    EXPECT_NEAR(spinOf(scene, m), 20.0f * c.first.dirs[3][4], 0.5f);
    EXPECT_EQ(m.frame(), kFrameCold);
}

TEST(HeatInSolidsOnJoints, BottomRowTurnsHotOnFrame174AndTheTopRowWhenTheFrontHasClimbed205Pixels) {
    Scene scene("room_hard_hard_no_particles");
    auto& c = controllerOf<HardHardNoParticles>(scene, kHardHardNoParticlesType);
    scene.run(149);
    EXPECT_DOUBLE_EQ(c.lines.y_level, 550.0) << "the front waits for the heat";
    scene.run(24);
    EXPECT_TRUE(rowShows(scene, c.first, 8, kFrameCold)) << "frame 173";
    // The front takes 25 steps of 0.2 on frames 150 to 174, from 550 to 545, the height of row 8.
    scene.run(1);
    EXPECT_TRUE(rowShows(scene, c.first, 8, kFrameHot)) << "frame 174";
    EXPECT_TRUE(rowShows(scene, c.first, 7, kFrameCold));
    scene.run(10);
    const runtime::Entity& hot = molecule(scene, c.first, 2, 8);
    EXPECT_NEAR(spinOf(scene, hot), 40.0f * c.first.dirs[2][8], 0.5f);
    // 184 frames have run so far: 149 + 24 + 1 + 10.
    scene.run(1173 - 184);
    EXPECT_TRUE(rowShows(scene, c.first, 0, kFrameCold)) << "frame 1173";
    scene.run(1);
    EXPECT_TRUE(rowShows(scene, c.first, 0, kFrameHot)) << "frame 1174";
    // 205 pixels are 1025 steps of 0.2, which began on frame 150 and so end on 1174 at row 0's
    // height of 345.
    EXPECT_NEAR(550.0 - c.lines.y_level, 205.0, 0.01);
}

TEST(HeatInSolidsOnJoints, FrontWaitsAtTheMiddleLineUntilTheSecondSolidLandsOnTheFirstAtFrame1500) {
    Scene scene("room_hard_hard_no_particles");
    auto& c = controllerOf<HardHardNoParticles>(scene, kHardHardNoParticlesType);
    EXPECT_EQ(scene.room().count("obj_flames"), 3);
    scene.run(1260);
    // The 1100 steps to the middle line end on frame 1249, so the front is already waiting here.
    EXPECT_DOUBLE_EQ(c.lines.y_level, 330.0);
    const double waiting = c.lines.y_level;
    scene.run(1399 - 1260);
    EXPECT_EQ(scene.room().count("obj_flames"), 3);
    scene.run(1);
    EXPECT_EQ(scene.room().count("obj_flames"), 0) << "frame 1400";
    scene.run(99);
    EXPECT_DOUBLE_EQ(c.lines.y_level, waiting) << "frame 1499";
    EXPECT_DOUBLE_EQ(c.lines.y_level_mid, 330.0);
    EXPECT_FALSE(c.second.built());
    scene.run(1);
    ASSERT_TRUE(c.second.built()) << "frame 1500";
    EXPECT_EQ(c.hard_object, 1);
    EXPECT_EQ(scene.room().count(kMoleculeType), 162);
    EXPECT_LT(c.lines.y_level, waiting);
    // Both lines move on the very frame the second solid is made: the front up from 330, the
    // middle line down by its first 0.2.
    EXPECT_NEAR(c.lines.y_level_mid, 330.2, 1e-6);

    // The upper solid comes down the few pixels onto the lower one and stays on it.
    scene.run(200);
    const runtime::Entity& lower = *scene.room().find(c.first.solid);
    const runtime::Entity& upper = *scene.room().find(c.second.solid);
    // Equal solids in contact have their positions one height apart, 225 - 3 = 222.
    EXPECT_NEAR(lower.y - upper.y, 225.0f - 3.0f, 0.5f) << "222 px solids resting one on the other";
    EXPECT_NEAR(upper.x, lower.x, 0.5f);
    EXPECT_LT(std::abs(upper.velocity().y), 0.05f);
    EXPECT_LT(std::abs(upper.rotation()), 0.2f);
}

TEST(HeatInSolidsOnJoints, OnceTheSecondSolidIsThereTheHeatPassesUpwardAsWarmth) {
    Scene scene("room_hard_hard_no_particles");
    auto& c = controllerOf<HardHardNoParticles>(scene, kHardHardNoParticlesType);
    // Frames 1500 to 1700 are 201 steps of 0.2, or 40.2 pixels, which puts the middle line at 330
    // + 40.2 and the front at 330 - 40.2.
    scene.run(1700);
    // Middle line at 370.2: lower solid warm above it (its rows at 345 and 370), hot below.
    EXPECT_NEAR(c.lines.y_level_mid, 370.2, 1e-9);
    EXPECT_TRUE(rowShows(scene, c.first, 0, kFrameWarm));
    EXPECT_TRUE(rowShows(scene, c.first, 2, kFrameHot));
    const runtime::Entity& warm = molecule(scene, c.first, 4, 0);
    EXPECT_NEAR(spinOf(scene, warm), 30.0f * c.first.dirs[4][0], 0.5f);
    // Front at 289.8: the upper solid's rows below it are warm, those above it cold.
    EXPECT_NEAR(c.lines.y_level, 289.8, 1e-9);
    EXPECT_TRUE(rowShows(scene, c.second, 8, kFrameWarm));
    EXPECT_TRUE(rowShows(scene, c.second, 6, kFrameCold));
    const runtime::Entity& cold = molecule(scene, c.second, 4, 6);
    EXPECT_NEAR(spinOf(scene, cold), 20.0f * c.second.dirs[4][6], 0.5f);
}

TEST(HeatInSolidsOnJoints, LowerLatticeHoldsStillOnTheStandThroughoutTheScene) {
    Scene scene("room_hard_hard_no_particles");
    auto& c = controllerOf<HardHardNoParticles>(scene, kHardHardNoParticlesType);
    double furthest = 0.0;
    // 180 passes of 10 frames cover 1800, so the landing after frame 1500 is included.
    for (int frame = 1; frame <= 1800; frame += 10) {
        scene.run(10);
        c.first.forEach(scene.room(), [&](int i, int j, runtime::Entity& m) {
            furthest = std::max(furthest, std::hypot(m.x - (430.0 + 25.0 * i), m.y - (345.0 + 25.0 * j)));
        });
    }
    // The front moves 0.2 pixels a frame, so a drift below 0.15 is less than one frame's climb and
    // cannot shift a row's turn by more than a frame.
    EXPECT_LT(furthest, 0.15) << "the rules read the rows within 0.2 px of where they were built";
}

TEST(HeatInSolidsOnJoints, SingleSolidRowsBelowTheSawtoothFrontTurnHotTogetherOnFrame250) {
    Scene scene("room_hard_no_particles");
    auto& c = controllerOf<HardNoParticles>(scene, kHardNoParticlesType);
    scene.run(249);
    for (int j = 0; j < MoleculeLattice::kSize; ++j)
        EXPECT_TRUE(rowShows(scene, c.lattice, j, kFrameCold)) << j;
    // The front passed row 8 long before this, yet the row showed cold, since being below the
    // front counts only once the heat is on.
    scene.run(1);
    // Eight full cycles of 30 take 240 frames, and counts 1 to 10 add 0.55, which puts the front
    // at 514.65, between row 6 at 495 and row 7 at 520.
    EXPECT_NEAR(c.front.y_level, 550.0 - 8 * 4.35 - 0.55, 1e-9) << "about 35 px up on frame 250";
    EXPECT_TRUE(rowShows(scene, c.lattice, 8, kFrameHot));
    EXPECT_TRUE(rowShows(scene, c.lattice, 7, kFrameHot));
    EXPECT_TRUE(rowShows(scene, c.lattice, 6, kFrameCold));
    scene.run(10);
    const runtime::Entity& hot = molecule(scene, c.lattice, 5, 7);
    EXPECT_NEAR(spinOf(scene, hot), 30.0f * c.lattice.dirs[5][7], 0.5f);
    EXPECT_TRUE(scene.drawnText().empty()) << "the scene draws nothing of its own";
}

TEST(HeatInSolidsOnJoints, SingleSolidMoleculeAboveTheFrontAgainShowsColdButKeepsItsHotSpin) {
    Scene scene("room_hard_no_particles");
    auto& c = controllerOf<HardNoParticles>(scene, kHardNoParticlesType);
    scene.run(260);
    ASSERT_TRUE(rowShows(scene, c.lattice, 8, kFrameHot));
    c.front.y_level = 600.0;  // every molecule above it now
    scene.run(10);
    const runtime::Entity& m = molecule(scene, c.lattice, 0, 8);
    EXPECT_EQ(m.frame(), kFrameCold);
    // Only the shown frame goes back to cold; the joint keeps the rate of 30 that it was given
    // below the front.
    EXPECT_NEAR(spinOf(scene, m), 30.0f * c.lattice.dirs[0][8], 0.5f);
}

}  // namespace
}  // namespace regolith::gases
