// The water scenes that show how each particle moves: the per-particle watch of speed changes and
// drops, the three liquid-box scenes and the spinning molecules.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "core/number_text.h"
#include "engine/runtime/room.h"
#include "game/support/scene.h"
#include "liquids/lab_colours.h"
#include "liquids/particle_watch.h"
#include "liquids/speed_drawn/box_water_scenes.h"
#include "liquids/speed_drawn/molecular_water.h"

namespace regolith::testing {
namespace {

using liquids::ParticleWatch;

TEST(ParticleWatch, ADropIsCountedOnceEvenIfTheParticleRisesAndSinksAgain) {
    ParticleWatch w;
    w.resize(2);
    // Trace: 500 and 585 do not count, 586 is the first value past 585 and raises cnt to 1, and
    // color_id[0] then marks the particle. The return to 570 does not clear the mark, so 600 adds
    // nothing.
    for (const float y : {500.0f, 585.0f, 586.0f, 590.0f, 570.0f, 600.0f}) w.countDropped(0, y);
    EXPECT_EQ(w.cnt, 1);
    EXPECT_EQ(w.color_id[0], 1);
    EXPECT_EQ(w.color_id[1], 0);
    w.countDropped(1, 585.0f);
    EXPECT_EQ(w.cnt, 1) << "585 itself is not below the line";
}

TEST(ParticleWatch, ComparesAbsoluteSpeedsWithTheLastFrame) {
    ParticleWatch w;
    w.add();
    w.compareSpeeds(0, -7, 3);
    EXPECT_FLOAT_EQ(w.delta_id_x[0], 7) << "the first frame compares with rest";
    EXPECT_FLOAT_EQ(w.delta_id_y[0], 3);
    EXPECT_TRUE(w.changedSharply(0, 5));
    // Comparing and storing are separate steps, and the comparison has to come first: once the new
    // speeds are stored, the same velocity shows no change.
    w.storeSpeeds(0, -7, 3);
    w.compareSpeeds(0, 7, -3);
    EXPECT_FLOAT_EQ(w.delta_id_x[0], 0) << "a mirrored velocity is no change";
    EXPECT_FALSE(w.changedSharply(0, 5));
    w.compareSpeeds(0, 12, -3);
    EXPECT_FALSE(w.changedSharply(0, 5)) << "exactly 5 is not more than 5";
    // Nothing was stored since (-7, 3), so the y change is 8.5 - 3 = 5.5, above the limit, while x
    // stays at 0.
    w.compareSpeeds(0, 7, 8.5f);
    EXPECT_TRUE(w.changedSharply(0, 5)) << "either axis";
}

TEST(ChangeReadout, ShowsDashesForAChangeOfTwoOrLess) {
    const struct {
        float delta;
        const char* text;
    } table[] = {{0, "---"}, {1.99f, "---"}, {2, "---"}, {2.5f, "2.50"}, {3, "3"}};
    // Above 2, a whole number is written without decimals and a fraction with two.
    for (const auto& row : table) EXPECT_EQ(liquids::changeReadout(row.delta), row.text) << row.delta;
}

struct BoxCase {
    const char* room;
    const char* controller;
};

// GoogleTest finds this overload by its name and argument type, and uses it to print the parameter
// in test output.
void PrintTo(const BoxCase& c, std::ostream* os) {
    *os << c.controller;
}

class BoxWaterScenes : public ::testing::TestWithParam<BoxCase> {};

// 160 pixels above the Archimedes grid: the water falls before it settles, and most of it drops
// below the counting line as it does.
TEST_P(BoxWaterScenes, FillTheBoxHigherAndCountTheDropsOnce) {
    Scene s(GetParam().room);
    const auto& c = *s.room().first<liquids::WatchedBoxWater>(GetParam().controller);
    const fluid::ParticleSystem& particles = s.room().particles();
    EXPECT_EQ(c.base_part_count, 600);
    EXPECT_FLOAT_EQ(particles.particle(c.pid.at(0, 0)).x, 512 - 256 + 10 + 14);
    EXPECT_FLOAT_EQ(particles.particle(c.pid.at(0, 0)).y, 759 - 256 - 100 + 10 + 10);
    // The first row starts at 759 - 256 - 100 + 20 = 423 and the twentieth at 423 + 8 * 19 = 575.
    // The whole grid thus begins above the line at 585, which is why the count is still 0 after
    // one frame.
    EXPECT_FLOAT_EQ(particles.particle(c.pid.at(29, 19)).y, 759 - 256 - 100 + 10 + 10 + 8 * 19);
    s.run(1);
    EXPECT_EQ(c.watch.cnt, 0);
    s.run(400);
    int below = 0;
    for (int id : c.pid.ids())
        if (particles.particle(id).y > 585) ++below;
    // The watch remembers every particle that has passed the line, while below sees only those
    // under it now. A particle that splashed back up makes cnt the larger, so equality would be
    // too strict.
    EXPECT_GE(c.watch.cnt, below) << "counted on the way down";
    EXPECT_GT(below, 300);
    const int counted = c.watch.cnt;
    s.run(200);
    EXPECT_GE(c.watch.cnt, counted) << "never counted down";
    EXPECT_LE(c.watch.cnt, 600);
    const auto& texts = s.canvas().drawnTexts();
    ASSERT_GE(texts.size(), 3u);
    EXPECT_EQ(texts[0].text, "600");
    EXPECT_EQ(texts[1].text, core::numberToText(c.watch.cnt));
    EXPECT_EQ(texts[2].text, "0") << "cnt_density never changes";
    EXPECT_EQ(texts[2].y, 82);
}

INSTANTIATE_TEST_SUITE_P(Scenes, BoxWaterScenes,
                         ::testing::Values(BoxCase{"room_water_speed_up", "obj_water_cntrl_spped_up"},
                                           BoxCase{"room_water_jar", "obj_water_Jar_cntrl"},
                                           BoxCase{"room_water_my_surface", "obj_water_cntrl_my_surface"}),
                         [](const ::testing::TestParamInfo<BoxCase>& info) {
                             // Skips the five characters of "room_", leaving a distinct test name
                             // for each scene, such as water_jar.
                             return std::string(info.param.room + 5);
                         });

TEST(WaterSpeedUp, ReadsOutTheFirstParticlesSpeedAndItsChange) {
    Scene s("room_water_speed_up");
    const auto& c = *s.room().first<liquids::WaterSpeedUp>("obj_water_cntrl_spped_up");
    for (int frame = 0; frame < 300; ++frame) {
        // Stepping one frame at a time keeps the drawn texts and the watch's values from the same
        // frame, so they can be compared directly.
        s.run(1);
        const auto& texts = s.canvas().drawnTexts();
        ASSERT_EQ(texts.size(), 5u);
        EXPECT_EQ(texts[3].text, core::numberToText(c.watch.speed_up_id_x[0]));
        EXPECT_EQ(texts[4].text, liquids::changeReadout(c.watch.delta_id_x[0]));
        EXPECT_EQ(texts[4].y, 122);
    }
}

TEST(MolecularWater, TwoHundredMoleculesSpinEachItsOwnWayFasterFromFrameFiveHundred) {
    Scene s("room_water_molecular");
    const auto& c = *s.room().first<liquids::MolecularWater>("obj_water_molecular_cntrl");
    const fluid::ParticleSystem& particles = s.room().particles();
    EXPECT_EQ(c.base_part_count, 200);
    EXPECT_FLOAT_EQ(particles.particle(c.pid.at(19, 9)).x, 300 + 26 * 19);
    EXPECT_FLOAT_EQ(particles.particle(c.pid.at(19, 9)).y, 100 + 26 * 9);
    const int clockwise = static_cast<int>(std::count(c.dirs.begin(), c.dirs.end(), -1));
    // The two counts adding up to 200 shows that each direction is either 1 or -1.
    EXPECT_EQ(static_cast<int>(std::count(c.dirs.begin(), c.dirs.end(), 1)) + clockwise, 200);
    // For 200 fair choices the mean is 100 and the standard deviation about 7, so limits of 60 and
    // 140 leave chance failures very unlikely.
    EXPECT_GT(clockwise, 60) << "an even chance each way";
    EXPECT_LT(clockwise, 140);
    s.run(3);
    // Three frames at 30 degrees make 90. std::fmod keeps the sign of its first argument, so a
    // molecule with direction -1 is expected at -90, not 270.
    for (std::size_t k = 0; k < 200; ++k) EXPECT_FLOAT_EQ(c.angles[k], std::fmod(c.dirs[k] * 90.0f, 360.0f));
    // Brings the room to frame 499, the last at the slower speed. The next single frame must both
    // change rot_speed and turn by the new amount.
    s.run(496);
    EXPECT_EQ(c.rot_speed, 30);
    const float at499 = c.angles[0];
    s.run(1);
    EXPECT_EQ(c.rot_speed, 60);
    // Angles wrap within a turn and may be negative, so both sides are shifted before taking the
    // remainder. With direction -1 the angle goes from -210 to -270: -60 + 720 = 660 leaves 300,
    // and the expected side gives -60 + 360 = 300.
    EXPECT_FLOAT_EQ(std::fmod(c.angles[0] - at499 + 720.0f, 360.0f),
                    std::fmod(c.dirs[0] * 60.0f + 360.0f, 360.0f));
    const auto& texts = s.canvas().drawnTexts();
    ASSERT_EQ(texts.size(), 6u);
    EXPECT_EQ(texts[3].text, "60");
    EXPECT_EQ(texts[3].y, 142);
    EXPECT_EQ(texts[3].color, liquids::kYellow);
}

}  // namespace
}  // namespace regolith::testing
