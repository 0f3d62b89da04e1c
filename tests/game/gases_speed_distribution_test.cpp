// The three speed distribution scenes: sampling rhythms, the distribution rows with and without
// the trailing comma, the fast thresholds, and the walls and pendulums switched by timer 3.
#include <gtest/gtest.h>

#include <numeric>
#include <string>
#include <vector>

#include "game/support/scene.h"
#include "gases/speed/molecule_speed_scene.h"
#include "gases/speed/particle_speed_scene.h"

namespace regolith::gases {
namespace {

using testing::Scene;

// Runs three speed scenes frame by frame and compares the controller's state with the text and
// entities of the same scene. controllerOf fetches the controller, whose dist holds both the live
// histogram and the sampled copy; sampleFrames finds the frames on which that copy changed. Frame
// numbers in the expectations count from the scene's start, so the run calls before a check have
// to add up to the named frame. The wall and pendulum tests therefore stop one frame early, check,
// and run one more.
template <class T>
T& controllerOf(Scene& scene, const char* type) {
    auto* c = scene.room().first<T>(type);
    if (c == nullptr) throw std::runtime_error(std::string("no ") + type);
    return *c;
}

// The frames among 1..lastFrame on which the sampled fastest speed was taken afresh.
template <class T>
std::vector<long> sampleFrames(Scene& scene, T& c, long lastFrame) {
    std::vector<long> frames;
    // No speed is negative, so -1 makes the first sample count as a change.
    double sampled = -1.0;
    for (long frame = 1; frame <= lastFrame; ++frame) {
        scene.run(1);
        // A new sample is recognised only by a changed value, so this works while successive
        // samples have different fastest speeds.
        if (c.dist.capture_max_lim != sampled) {
            frames.push_back(frame);
            EXPECT_DOUBLE_EQ(c.dist.capture_max_lim, c.dist.max_lim) << frame;
        }
        sampled = c.dist.capture_max_lim;
    }
    return frames;
}

TEST(HotTempOnlyScene, SamplesOnFrameOneThenEveryTenFramesFrom25) {
    Scene scene("room_speed_hot");
    auto& c = controllerOf<HotTempOnly>(scene, "obj_Hot_Temp_only_cntrl");
    EXPECT_EQ(sampleFrames(scene, c, 56), (std::vector<long>{1, 25, 35, 45, 55}));
}

TEST(HotTempOnlyScene, DistributionRowPutsEachCountWithItsCommaAboveItsBar) {
    Scene scene("room_speed_hot");
    scene.run(1);
    auto& c = controllerOf<HotTempOnly>(scene, "obj_Hot_Temp_only_cntrl");
    EXPECT_EQ(c.gas.iCnt, 100);
    const auto& texts = scene.canvas().drawnTexts();
    auto label =
        std::find_if(texts.begin(), texts.end(), [](auto& t) { return t.text == "Gas T Distribution is "; });
    ASSERT_NE(label, texts.end());
    EXPECT_EQ(label->color, (render::Rgb{255, 255, 0}));
    // The label and its 20 counts take 21 entries, which keeps label + 1 + k in range up to k =
    // 19.
    ASSERT_GE(texts.end() - label, 21);
    int total = 0;
    for (int k = 0; k < 20; ++k) {
        const auto& count = *(label + 1 + k);
        EXPECT_FLOAT_EQ(count.x, 220.0f + 25.0f * k);
        EXPECT_FLOAT_EQ(count.y, label->y);
        EXPECT_EQ(count.text, std::to_string(c.dist.Speed_capture_dist[static_cast<std::size_t>(k)]) + ",");
        total += c.dist.Speed_capture_dist[static_cast<std::size_t>(k)];
    }
    // All 100 molecules are found again in the bins, so none was at speed 0, which no bin holds,
    // when the sample was taken.
    EXPECT_EQ(total, 100);
    EXPECT_GE(c.dist.Speed_capture_dist[19], 1) << "the fastest molecule lies in the last bin";
    EXPECT_TRUE(scene.drew("Num is 100"));
    EXPECT_TRUE(scene.drew("Over 7.0 is 0"));
}

TEST(HotTempOnlyScene, WarmGasFillsTheMiddleBinsAndHotWallsGoColdAtFrame900) {
    Scene scene("room_speed_hot");
    auto& c = controllerOf<HotTempOnly>(scene, "obj_Hot_Temp_only_cntrl");
    scene.run(899);
    for (runtime::Entity* wall : scene.room().every("obj_wall_hot")) EXPECT_FALSE(wall->frozen());
    const auto& counts = c.dist.Speed_capture_dist;
    // Sums bins 2 to 15 of the 20, leaving out the two slowest and the four fastest.
    const int middle = std::accumulate(counts.begin() + 2, counts.end() - 4, 0);
    EXPECT_GT(middle, 70) << "most molecules in the middle bins";
    EXPECT_LT(c.dist.max_speed_N, 40) << "not all in one";
    EXPECT_GT(c.gas_T_sample, 0);
    EXPECT_TRUE(scene.game().messages().shown().empty());
    scene.run(1);
    for (runtime::Entity* wall : scene.room().every("obj_wall_hot")) {
        EXPECT_TRUE(wall->frozen());
        EXPECT_EQ(wall->sprite()->name, "spr_wall_cold");
    }
}

TEST(TwoBallsScene, TwoHeadOnMoleculesJoinTheirCountsWithoutATrailingComma) {
    Scene scene("room_speed_two_balls");
    scene.run(1);
    auto& c = controllerOf<TwoBallsOnly>(scene, "obj_2_balls_only");
    ASSERT_EQ(c.gas.iCnt, 2);
    const runtime::Entity& left = *c.gas.molecule(scene.room(), 0);
    const runtime::Entity& right = *c.gas.molecule(scene.room(), 1);
    EXPECT_GT(left.velocity().x, 0.0f);
    EXPECT_LT(right.velocity().x, 0.0f);
    // The ten bins end at the faster molecule's speed, so two counts in the last one mean that the
    // slower moves at more than nine tenths of it.
    EXPECT_TRUE(scene.drew("Gas T Distribution is 0,0,0,0,0,0,0,0,0,2"));
    EXPECT_TRUE(scene.drew("Num is 2"));
    EXPECT_TRUE(scene.drew("Max Dist is 2"));
    EXPECT_TRUE(scene.drew("Over 19.5 is 0"));
}

TEST(TwoBallsScene, CountsAMoleculeAsFastOnlyAbove19AndAHalf) {
    Scene scene("room_speed_two_balls");
    scene.run(1);
    auto& c = controllerOf<TwoBallsOnly>(scene, "obj_2_balls_only");
    runtime::Entity& m = *c.gas.molecule(scene.room(), 0);
    // 19.5 is exact as a float, so this tests the limit itself: the comparison is strict and an
    // equal speed is not fast.
    m.setVelocity({19.5f, 0.0f});
    // Called directly rather than through scene.run, so that no physics step can change the
    // velocity just set.
    c.onDraw();
    EXPECT_EQ(c.gas.gas_T, 0);
    m.setVelocity({19.6f, 0.0f});
    c.onDraw();
    EXPECT_EQ(c.gas.gas_T, 1);
    EXPECT_EQ(m.frame(), kFrameFast);
}

TEST(TwoBallsScene, HotWallsGoColdAtFrame300) {
    Scene scene("room_speed_two_balls");
    scene.run(299);
    const auto walls = scene.room().every("obj_wall_hot");
    // With an empty list both loops below would pass without checking a single wall.
    ASSERT_FALSE(walls.empty());
    for (runtime::Entity* wall : walls) EXPECT_FALSE(wall->frozen());
    scene.run(1);
    for (runtime::Entity* wall : walls) EXPECT_TRUE(wall->frozen());
}

TEST(ParticleSpeedScene, OneMovingParticleFillsTheLastBinAndSamplesEveryTwentyFramesFrom30) {
    Scene scene("room_speed_particles");
    auto& c = controllerOf<ParticleSpeedScene>(scene, "obj_particle_V_cntrl");
    EXPECT_EQ(c.base_part_count, 1);
    EXPECT_EQ(sampleFrames(scene, c, 71), (std::vector<long>{1, 30, 50, 70}));
    EXPECT_TRUE(scene.drew("Num is 1"));
    EXPECT_TRUE(scene.drew("Gas T Distribution is 0,0,0,0,0,0,0,0,0,1"));
    EXPECT_TRUE(scene.drew("Max Dist is 1"));
    // The text shows the sampled speed rounded to a whole number, so the expected string is
    // rounded the same way.
    EXPECT_TRUE(scene.drew("Max Dist Value is " + std::to_string(std::lround(c.dist.capture_max_lim))));
    EXPECT_GT(c.dist.capture_max_lim, 100.0) << "pixels per second, as the fluid reports them";
}

TEST(ParticleSpeedScene, PendulumsFreezeAtFrame300) {
    Scene scene("room_speed_particles");
    scene.run(299);
    const auto pendulums = scene.room().every("obj_force_to_melecula");
    ASSERT_FALSE(pendulums.empty());
    for (runtime::Entity* p : pendulums) EXPECT_FALSE(p->frozen());
    scene.run(1);
    for (runtime::Entity* p : pendulums) EXPECT_TRUE(p->frozen());
}

}  // namespace
}  // namespace regolith::gases
