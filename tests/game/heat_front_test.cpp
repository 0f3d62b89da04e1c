// The heating front and the heat rules that every heat scene shares: how the front climbs, which
// side of a line a molecule stands on, and which rate and frame a drawn molecule takes.
#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "gases/heat/heating_front.h"
#include "gases/solids/spinning_particles.h"

namespace regolith::gases {
namespace {

// Drives the two fronts and the spin rule by hand, one advance per frame, and compares the levels
// with sums worked out beforehand. y shrinks upward, so a climbing front loses y_level.
// SawtoothFront climbs by its growing frame count and rests when the count wraps;
// FrontAndMiddleLine moves at an even rate and stops at the middle line until a second solid
// exists. sideOf turns a height and a line into a side, and SpinRule gives the rate and frame.
struct SteadyPeriod {
    std::string name;
    int period;
    double climbPerPeriod;
    friend void PrintTo(const SteadyPeriod& k, std::ostream* out) { *out << k.name; }
};

class SawtoothAtASteadyPeriod : public ::testing::TestWithParam<SteadyPeriod> {};

TEST_P(SawtoothAtASteadyPeriod, ClimbsTheSumOfItsCountsEveryPeriodAndPausesOnItsLastFrame) {
    const SteadyPeriod& k = GetParam();
    SawtoothFront front;
    for (int cycle = 1; cycle <= 4; ++cycle) {
        for (int frame = 1; frame < k.period; ++frame) front.advance(k.period);
        const double beforeLast = front.y_level;
        front.advance(k.period);
        EXPECT_EQ(front.odd_even_draw, 0);
        EXPECT_DOUBLE_EQ(front.y_level, beforeLast) << "the front rests on the wrap";
        EXPECT_NEAR(front.y_level, kFrontStart - cycle * k.climbPerPeriod, 1e-9);
        // Each wrap flips the trigger, so it reads 1, 0, 1, 0 over the four cycles.
        EXPECT_EQ(front.trigger, cycle % 2);
    }
}

// Each frame climbs a hundredth of the count: 1 to 29 add up to 435, so 4.35, and 1 to 59 to 1770,
// so 17.7.
INSTANTIATE_TEST_SUITE_P(Periods, SawtoothAtASteadyPeriod,
                         ::testing::Values(SteadyPeriod{"Thirty", 30, 4.35}, SteadyPeriod{"Sixty", 60, 17.7}),
                         [](const ::testing::TestParamInfo<SteadyPeriod>& info) { return info.param.name; });

TEST(SawtoothFront, ACounterPastAShrunkenPeriodWrapsAtOnceSoTheFrontNeverRacesAway) {
    SawtoothFront front;
    for (int frame = 1; frame <= 45; ++frame) front.advance(60);
    ASSERT_EQ(front.odd_even_draw, 45);
    // 45 is already past 30, so a wrap tested by equality alone would be missed and the count, and
    // with it each step, would keep growing.
    front.advance(30);
    EXPECT_EQ(front.odd_even_draw, 0);
    // Periods that swap back and forth every few frames still keep the climb below the steepest
    // step of the longer period.
    double last = front.y_level;
    for (int frame = 0; frame < 3000; ++frame) {
        front.advance(frame % 7 < 4 ? 60 : 30);
        // The highest count that still climbs is 59, which gives a step of 0.59.
        EXPECT_LE(last - front.y_level, 0.59 + 1e-9) << frame;
        last = front.y_level;
    }
}

TEST(FrontAndMiddleLine, FrontWaitsForTheHeatThenStopsAtTheMiddleLineUntilTheSecondSolidComes) {
    FrontAndMiddleLine lines;
    lines.advance(false, false);
    EXPECT_DOUBLE_EQ(lines.y_level, 550.0);
    int frames = 0;
    // The frame limit ends the loop even if the front stops short of the line.
    while (lines.y_level > lines.y_level_mid && frames < 5000) {
        lines.advance(true, false);
        ++frames;
    }
    // From 550 to 330 is 220 pixels, which takes 1100 frames at 0.2 a frame.
    EXPECT_EQ(frames, 1100);
    for (int frame = 0; frame < 200; ++frame) lines.advance(true, false);
    EXPECT_NEAR(lines.y_level, 330.0, 1e-6);
    EXPECT_DOUBLE_EQ(lines.y_level_mid, 330.0);
    const double front = lines.y_level;
    for (int frame = 0; frame < 100; ++frame) lines.advance(true, true);
    // The lines part at 0.2 pixels a frame each: 100 frames take the front up 20 and the middle
    // line down 20.
    EXPECT_NEAR(lines.y_level, front - 20.0, 1e-6);
    EXPECT_NEAR(lines.y_level_mid, 350.0, 1e-6);
}

struct SideCase {
    std::string name;
    double y;
    bool heatOn;
    std::optional<LineSide> side;
    friend void PrintTo(const SideCase& k, std::ostream* out) { *out << k.name; }
};

class SideOfTheFront : public ::testing::TestWithParam<SideCase> {};

TEST_P(SideOfTheFront, AboveIsSmallerYAndOnTheLineCountsAsBelow) {
    const SideCase& k = GetParam();
    EXPECT_EQ(sideOf(k.y, 500.0, k.heatOn), k.side);
}

INSTANTIATE_TEST_SUITE_P(Cases, SideOfTheFront,
                         ::testing::Values(SideCase{"AboveBeforeTheHeat", 499.9, false, LineSide::Above},
                                           SideCase{"AboveWithTheHeat", 499.9, true, LineSide::Above},
                                           SideCase{"OnTheLineWithTheHeat", 500.0, true, LineSide::Below},
                                           SideCase{"BelowWithTheHeat", 545.0, true, LineSide::Below},
                                           SideCase{"OnTheLineBeforeTheHeat", 500.0, false, std::nullopt},
                                           SideCase{"BelowBeforeTheHeat", 545.0, false, std::nullopt}),
                         [](const ::testing::TestParamInfo<SideCase>& info) { return info.param.name; });

TEST(SpinRule, BelowTheFrontBeforeTheHeatAMoleculeTakesTheRateCarriedFromTheOneBefore) {
    // The fields are the line's height, whether the heat is on, then rate and frame above the line
    // and below it.
    const SpinRule cold{500.0, false, {30.0, 0}, {60.0, 2}};
    EXPECT_DOUBLE_EQ(cold.rateAt(400.0, 60.0), 30.0);
    // 520 is below the line without heat, where the rule finds no side, so the second argument
    // comes back unchanged.
    EXPECT_DOUBLE_EQ(cold.rateAt(520.0, 60.0), 60.0);
    EXPECT_DOUBLE_EQ(cold.rateAt(520.0, 30.0), 30.0);
    const SpinRule hot{500.0, true, {30.0, 0}, {60.0, 2}};
    EXPECT_DOUBLE_EQ(hot.rateAt(500.0, 30.0), 60.0);
    EXPECT_EQ(hot.frameFor(30.0), 0);
    EXPECT_EQ(hot.frameFor(60.0), 2);
    // A rate that is neither side's, like the 30 that a scene starts with when its sides spin at
    // 20 and 80, shows the frame below the line.
    const SpinRule lower{500.0, true, {20.0, 0}, {80.0, 1}};
    EXPECT_EQ(lower.frameFor(30.0), 1);
}

}  // namespace
}  // namespace regolith::gases
