// Hot water: molecules drawn spinning on the particles of a flared vessel over flames, the front
// that climbs through them, the hot rule, and the rigid block dropped in at frame 800.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "core/globals.h"
#include "game/support/scene.h"
#include "gases/molecules/molecule.h"
#include "liquids/hot_water/hot_water_scene.h"

namespace regolith::liquids {
namespace {

using testing::Scene;

// Steps the two hot-water rooms frame by frame and measures what their controllers do to the
// molecules. The tests fetch a room's controller by type, run the scene to a chosen frame, then
// compare the controller's fields with the particle positions held by the room. Spin rates are not
// read from a field: a helper runs one more frame and takes the change in angle, so each call
// moves the scene on by one. The wall helpers turn the vessel's slanted sides into limits on x for
// a given y, with y growing downwards.
template <class Controller>
Controller& controllerOf(Scene& scene, const runtime::TypeRef& type) {
    // A failed lookup gives null here, so it is turned into an exception that names the room and
    // the type before the reference is formed.
    auto* c = scene.room().first<Controller>(type);
    if (c == nullptr) throw std::runtime_error(scene.room().name() + " has no " + type.name());
    return *c;
}

fluid::ParticleState particleOf(Scene& scene, const gases::SpinningParticles& molecules, std::size_t n) {
    return scene.room().particles().particle(molecules.ids[n]);
}

// Each molecule's drawn rate over the next frame, degrees per frame, beside its y in that frame.
struct Spin {
    double rate;
    float y;
};
std::vector<Spin> spinsOverNextFrame(Scene& scene, const gases::SpinningParticles& molecules) {
    // This has to be a copy: molecules refers to the controller's live data, and the run below
    // changes the angles in place.
    const std::vector<double> before = molecules.angles;
    scene.run(1);
    std::vector<Spin> out;
    // Multiplying by the molecule's direction makes the rate positive for both ways of turning.
    // With direction -1, an angle going from 10 to -20 gives -30 * -1 = 30.
    for (std::size_t n = 0; n < before.size(); ++n)
        out.push_back(
            {(molecules.angles[n] - before[n]) * molecules.dirs[n], particleOf(scene, molecules, n).y});
    return out;
}

// The room x of the flared vessel's inner walls at height y: the holder stands at (283, 300).
float leftWallAt(float y) {
    // The wall leans inwards on the way down: x is 283 at the rim (y 300) and 283 + 110 = 393 at
    // the plate (y 556), 256 pixels lower.
    return 283.0f + 110.0f * (y - 300.0f) / 256.0f;
}
float rightWallAt(float y) {
    // At the rim this is 743 and at the plate 743 - 96 = 647, so the vessel narrows from 460 to
    // 254 pixels between its walls.
    return 283.0f + 460.0f - 96.0f * (y - 300.0f) / 256.0f;
}

// Every molecule inside the vessel: between its walls and above the stand's plate at 556.
int outsideTheVessel(Scene& scene, const gases::SpinningParticles& molecules) {
    int outside = 0;
    for (std::size_t n = 0; n < molecules.size(); ++n) {
        const fluid::ParticleState p = particleOf(scene, molecules, n);
        // The walls only count below the rim at y 300. A molecule higher than that is taken as
        // inside whatever its x.
        if (p.y > 556.0f || (p.y > 300.0f && (p.x < leftWallAt(p.y) || p.x > rightWallAt(p.y)))) ++outside;
    }
    return outside;
}

TEST(HotWater, GridOfNinetyStandsInTheFlaredVesselWithItsReadouts) {
    Scene scene("room_hot_water");
    auto& c = controllerOf<HotWaterCntrl>(scene, kHotWaterType);
    EXPECT_EQ(c.base_part_count, 90);
    ASSERT_EQ(c.water.size(), 90u);
    // Read before the first frame, so these are the starting places: ten rows of nine, 26 pixels
    // apart both ways, since 410 + 8 * 26 = 618 and 300 + 9 * 26 = 534.
    const fluid::ParticleState first = scene.room().particles().particle(c.grid[0][0]);
    const fluid::ParticleState last = scene.room().particles().particle(c.grid[9][8]);
    EXPECT_FLOAT_EQ(first.x, 410.0f);
    EXPECT_FLOAT_EQ(first.y, 300.0f);
    EXPECT_FLOAT_EQ(last.x, 618.0f);
    EXPECT_FLOAT_EQ(last.y, 534.0f);
    EXPECT_EQ(c.water.ids.back(), c.grid[9][8]) << "drawn row by row";
    const core::Globals& globals = scene.globals();
    EXPECT_GE(globals.fixture_bind.value(), 0);
    EXPECT_GE(globals.fixture_bind2.value(), 0);
    EXPECT_EQ(scene.room().first("obj_hot_water_holder")->frame(), 0) << "flared glass";
    // The readouts can only be looked for once a frame has been drawn.
    scene.run(1);
    for (const char* text : {"90", "0", "---", "30"}) EXPECT_TRUE(scene.drew(text)) << text;
}

TEST(HotWater, FrontClimbs435PixelsEvery30FramesAtRate30AndEveryMoleculeIsColdBeforeFrame250) {
    Scene scene("room_hot_water");
    auto& c = controllerOf<HotWaterCntrl>(scene, kHotWaterType);
    for (int cycle = 1; cycle <= 8; ++cycle) {
        // 29 frames here and one inside spinsOverNextFrame make a cycle of 30, so the front is
        // read just after it has moved.
        scene.run(29);
        for (const Spin& s : spinsOverNextFrame(scene, c.water)) ASSERT_DOUBLE_EQ(s.rate, 30.0);
        // Climbing means a smaller y. After cycle 8, at frame 240, the front stands at 550 - 34.8
        // = 515.2.
        EXPECT_NEAR(c.front.y_level, 550.0 - 4.35 * cycle, 1e-9) << "frame " << 30 * cycle;
    }
    scene.run(8);
    const std::vector<Spin> spins = spinsOverNextFrame(scene, c.water);  // frame 249
    // Without a molecule below the front, the check that they still turn at 30 would say nothing
    // about the cold state.
    EXPECT_TRUE(std::any_of(spins.begin(), spins.end(), [&](const Spin& s) {
        return s.y >= c.front.y_level;
    })) << "some molecules stand below the front";
    for (const Spin& s : spins) EXPECT_DOUBLE_EQ(s.rate, 30.0);
    EXPECT_EQ(c.start_hot, 0);
}

TEST(HotWater, OnceHeatedMoleculesAtOrBelowTheFrontSpinAtSixtyAndShowTheHotFrame) {
    Scene scene("room_hot_water");
    auto& c = controllerOf<HotWaterCntrl>(scene, kHotWaterType);
    scene.run(400);
    EXPECT_EQ(c.start_hot, 1);
    EXPECT_EQ(c.hotFrame(), gases::kFrameHot);
    const std::vector<Spin> spins = spinsOverNextFrame(scene, c.water);
    int hot = 0;
    for (const Spin& s : spins) {
        // Height and front are both taken after the same frame. The comparison is strict, so a
        // molecule level with the front belongs to the fast side.
        EXPECT_DOUBLE_EQ(s.rate, s.y < c.front.y_level ? 30.0 : 60.0)
            << s.y << " against " << c.front.y_level;
        hot += s.rate == 60.0;
    }
    // Both bounds are needed: they show that the front splits the molecules into two groups
    // instead of heating none or all of them.
    EXPECT_GT(hot, 9);
    EXPECT_LT(hot, 90);

    // A molecule exactly on the front counts as hot: hold the front still for one frame (the
    // cycle wraps) on the last molecule's height.
    const fluid::ParticleState p = particleOf(scene, c.water, 89);
    c.rot_speed = 60.0;
    c.front.odd_even_draw = 59;
    c.front.y_level = p.y;
    const double angle = c.water.angles[89];
    // Drawing is called directly because running a whole frame could also move the molecule away
    // from the height just copied into the front.
    c.onDraw();
    EXPECT_DOUBLE_EQ((c.water.angles[89] - angle) * c.water.dirs[89], 60.0);
}

TEST(HotWater, WaterSettlesOnTheStandAndNothingLeavesTheVessel) {
    Scene scene("room_hot_water");
    auto& c = controllerOf<HotWaterCntrl>(scene, kHotWaterType);
    for (int step = 0; step < 10; ++step) {
        scene.run(150);
        ASSERT_EQ(outsideTheVessel(scene, c.water), 0) << "frame " << 150 * (step + 1);
    }
    float lowest = 0.0f;
    for (std::size_t n = 0; n < c.water.size(); ++n)
        lowest = std::max(lowest, particleOf(scene, c.water, n).y);
    // The largest y is the lowest molecule. The target of 544 lies 12 pixels above the plate at
    // 556.
    EXPECT_NEAR(lowest, 544.0f, 3.0f) << "half a spacing above the plate";
}

TEST(HotWaterWithBlock, AtFrame800TheFlamesGoAndARigidBlockOfEightyOneComes) {
    Scene scene("room_hot_water_grp");
    auto& c = controllerOf<HotWaterGrpCntrl>(scene, kHotWaterGrpType);
    EXPECT_EQ(c.base_part_count, 99);
    EXPECT_EQ(scene.room().count("obj_flames"), 3);
    // One frame short of the change, so the next single frame must bring the block and remove the
    // flames together.
    scene.run(799);
    EXPECT_FALSE(c.block.exists());
    EXPECT_EQ(c.block.x2, 0.0f);
    EXPECT_EQ(c.hotFrame(), gases::kFrameHot);
    scene.run(1);
    EXPECT_EQ(c.hard_object, 1);
    EXPECT_EQ(scene.room().count("obj_flames"), 0);
    ASSERT_EQ(c.block.molecules.size(), 81u);
    // The 99 water molecules stay and the block adds 81.
    EXPECT_EQ(scene.room().particles().count(), 180);
    // Indices run row by row through a 9 by 9 block, and the corners go round it: 0 and 8 end the
    // first row, 80 and 72 the last. That makes particle 80 the third corner, as the y3 check
    // expects.
    EXPECT_EQ(c.block.corners, (std::array<std::size_t, 4>{0, 8, 80, 72}));
    EXPECT_EQ(c.hotFrame(), gases::kFrameBlockHot);
    EXPECT_FLOAT_EQ(c.block.x1, particleOf(scene, c.block.molecules, 0).x);
    EXPECT_FLOAT_EQ(c.block.y3, particleOf(scene, c.block.molecules, 80).y);
}

TEST(HotWaterWithBlock, BlockKeepsItsShapeFallsIntoTheWaterAndEverythingStaysInTheVessel) {
    Scene scene("room_hot_water_grp");
    auto& c = controllerOf<HotWaterGrpCntrl>(scene, kHotWaterGrpType);
    scene.run(800);
    const gases::SpinningParticles& block = c.block.molecules;
    std::vector<fluid::ParticleState> start;
    for (std::size_t n = 0; n < block.size(); ++n) start.push_back(particleOf(scene, block, n));
    scene.run(700);
    double worst = 0.0;
    // Takes a sample of the pairs to save work. Distances between pairs survive falling and
    // turning, so a change in one means that the block has bent.
    for (std::size_t a = 0; a < block.size(); a += 3)
        for (std::size_t b = a + 1; b < block.size(); b += 4) {
            const fluid::ParticleState pa = particleOf(scene, block, a), pb = particleOf(scene, block, b);
            worst = std::max<double>(worst,
                                     std::abs(std::hypot(pa.x - pb.x, pa.y - pb.y) -
                                              std::hypot(start[a].x - start[b].x, start[a].y - start[b].y)));
        }
    EXPECT_LT(worst, 0.5) << "rigid";
    float waterTop = 1e9f;
    for (std::size_t n = 0; n < c.water.size(); ++n)
        waterTop = std::min(waterTop, particleOf(scene, c.water, n).y);
    // Index 76 is 8 * 9 + 4, the middle of the bottom row; index 40, used below, is 4 * 9 + 4, the
    // block's centre.
    const float blockBottom = particleOf(scene, block, 76).y;
    EXPECT_GT(blockBottom, waterTop + 48.0f) << "its lower rows in the water";
    EXPECT_LT(std::abs(particleOf(scene, block, 40).vy), 5.0f) << "come to rest, px/s";
    EXPECT_EQ(outsideTheVessel(scene, c.water), 0);
    EXPECT_EQ(outsideTheVessel(scene, block), 0);
}

}  // namespace
}  // namespace regolith::liquids
