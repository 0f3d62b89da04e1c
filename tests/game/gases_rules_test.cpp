// The pure rules under the gas scenes: the gauge's balancing push, the speed histogram and its
// mode, the sampling rhythm, the measuring strip.
#include <gtest/gtest.h>

#include <vector>

#include "gases/gauge/gauge_rule.h"
#include "gases/piston/gas_press_temperature.h"
#include "gases/speed/speed_distribution.h"

namespace regolith::gases {
namespace {

// Checks the rules as plain functions and objects, with no scene running. The gauge tests pass
// their own force variable into gaugePush, which returns the push and updates that force in place.
// The histogram tests follow one path: set max_lim, count the speeds into Speed_dist, let
// sampleIfDue take the sampled copy, then have findMode read that copy. The strip test tries
// points on and just inside its edges.
struct GaugeCase {
    double angle;
    double expectedPush;
    double expectedForce;
};

TEST(GaugeRule, PushesOnlyBeyondTheDeadBandAndGrowsBeyondTheGrowthAngle) {
    // The table pins both limits as open: 0.5 gives no push and 0.51 does. Exactly 1.5 belongs to
    // neither band, so it pushes nothing and leaves the force at 4, while 1.51 raises it to 4.5
    // and returns the raised value.
    const std::vector<GaugeCase> cases = {
        {-3.0, 0.0, 4.0}, {0.0, 0.0, 4.0}, {0.2, 0.0, 4.0},  {0.5, 0.0, 4.0}, {0.51, 4.0, 4.0},
        {1.49, 4.0, 4.0}, {1.5, 0.0, 4.0}, {1.51, 4.5, 4.5}, {7.0, 4.5, 4.5},
    };
    for (const GaugeCase& c : cases) {
        // Starts afresh for each angle because gaugePush changes it; carried over from 1.51, the
        // 7.0 case would end at 5.0.
        double force1 = 4.0;
        EXPECT_DOUBLE_EQ(gaugePush(c.angle, force1), c.expectedPush) << "angle " << c.angle;
        EXPECT_DOUBLE_EQ(force1, c.expectedForce) << "angle " << c.angle;
    }
}

TEST(GaugeRule, ForceGrowsHalfANewtonOnEveryFrameAboveTheGrowthAngleAndNeverShrinks) {
    double force1 = 1.0;
    for (int frame = 0; frame < 6; ++frame) gaugePush(2.0, force1);
    EXPECT_DOUBLE_EQ(force1, 4.0);
    for (double angle : {1.0, 0.2, -1.0}) gaugePush(angle, force1);
    EXPECT_DOUBLE_EQ(force1, 4.0);
}

TEST(SpeedDistribution, BinsAreOpenBelowAndClosedAboveSoExactEdgesFallToTheLowerBin) {
    SpeedDistribution dist(4);
    dist.max_lim = 8.0;  // step 2: bins (0,2] (2,4] (4,6] (6,8]
    const std::vector<double> speeds = {0.0, 0.5, 2.0, 2.0001, 4.0, 6.0, 7.9, 8.0};
    dist.count(speeds);
    EXPECT_DOUBLE_EQ(dist.step, 2.0);
    // 0.5 and 2.0 fill the first bin, 2.0001 and 4.0 the second, 6.0 the third, 7.9 and 8.0 the
    // last.
    EXPECT_EQ(dist.Speed_dist, (std::vector<int>{2, 2, 1, 2}));  // seven of eight: speed 0 lies in no bin
}

TEST(SpeedDistribution, FastestSpeedAlwaysLandsInTheLastBin) {
    // Steps that do not multiply back exactly in floating point.
    for (double fastest : {0.3, 0.7, 1.1, 13.37, 19.99}) {
        SpeedDistribution dist(10);
        dist.max_lim = fastest;
        const std::vector<double> speeds = {fastest};
        dist.count(speeds);
        // Ten steps of a tenth of max_lim can round to just under the fastest speed, and a plain
        // edge comparison would then drop it from the last bin.
        EXPECT_EQ(dist.Speed_dist[9], 1) << fastest;
    }
}

TEST(SpeedDistribution, GasAtRestHasZeroWidthBinsAndNoCounts) {
    SpeedDistribution dist(20);
    dist.max_lim = 0.0;
    const std::vector<double> speeds(100, 0.0);
    dist.count(speeds);
    EXPECT_DOUBLE_EQ(dist.step, 0.0);
    EXPECT_EQ(dist.Speed_dist, std::vector<int>(20, 0));
}

TEST(SpeedDistribution, ModeKeepsTheLowerOfTiedBinsAndReadsTheSampledCounts) {
    SpeedDistribution dist(5);
    dist.max_lim = 10.0;
    const std::vector<double> speeds = {3.0, 3.5, 9.0, 9.5, 5.0};
    dist.count(speeds);  // counts 0,2,1,0,2
    dist.findMode();
    EXPECT_EQ(dist.max_speed_N, 0) << "nothing sampled yet";
    ASSERT_TRUE(dist.sampleIfDue());
    dist.findMode();
    EXPECT_EQ(dist.max_speed_N, 2);
    EXPECT_EQ(dist.max_index, 1);
    // Bins 1 and 4 both hold two; the speed reported is the winning bin's upper edge, (1 + 1) × 2
    // = 4.
    EXPECT_DOUBLE_EQ(dist.max_speed, 4.0);
}

TEST(SpeedDistribution, AllZeroSampleGivesModeZeroAtTheBinWidth) {
    SpeedDistribution dist(10);
    dist.capture_step = 1.25;
    dist.capture = 1;
    dist.findMode();
    EXPECT_EQ(dist.max_speed_N, 0);
    EXPECT_EQ(dist.max_index, 0);
    EXPECT_DOUBLE_EQ(dist.max_speed, 1.25);
}

TEST(SpeedDistribution, EverySecondFlipAsksForOneSample) {
    SpeedDistribution dist(2);
    EXPECT_TRUE(dist.sampleIfDue()) << "the first draw samples";
    EXPECT_FALSE(dist.sampleIfDue());
    dist.flipMeasure();  // 0 -> 1
    EXPECT_FALSE(dist.sampleIfDue());
    dist.flipMeasure();  // 1 -> 0 asks
    // The request is used up by the call that answers it, so the next call is false until two more
    // flips.
    EXPECT_TRUE(dist.sampleIfDue());
    EXPECT_FALSE(dist.sampleIfDue());
}

TEST(SpeedDistribution, JoinedCountsHaveNoTrailingComma) {
    EXPECT_EQ(joinedCounts({0, 12, 3}), "0,12,3");
    EXPECT_EQ(joinedCounts({5}), "5");
}

TEST(MeasuringStrip, BoundsAreExclusive) {
    constexpr Strip strip = GasPressTemperature::kStrip;
    EXPECT_TRUE(strip.contains(916.0, 455.0));
    for (auto [px, py] : std::vector<std::pair<double, double>>{
             {900.0, 455.0}, {932.0, 455.0}, {916.0, 180.0}, {916.0, 730.0}, {899.9, 455.0}, {916.0, 730.1}})
        EXPECT_FALSE(strip.contains(px, py)) << px << ", " << py;
    EXPECT_TRUE(strip.contains(900.01, 180.01));
    EXPECT_TRUE(strip.contains(931.99, 729.99));
}

}  // namespace
}  // namespace regolith::gases
