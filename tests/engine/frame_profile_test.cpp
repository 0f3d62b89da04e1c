// --profile keeps a summary of fixed size; its medians stay close to the exact ones.
#include "engine/runtime/frame_profile.h"

#include <gtest/gtest.h>

namespace regolith::runtime {
namespace {

TEST(PhaseTimes, MedianIsWithinHalfAPercentOfTheExactOne) {
    struct Case {
        std::vector<double> times;
        double exact;
    };
    // 999 evenly spaced times from 0.01 to 9.99, so the exact median is the 500th, 5.00.
    std::vector<double> spread;
    for (int i = 1; i <= 999; ++i) spread.push_back(i * 0.01);
    // 700 short times followed by 300 of 400.0. The middle rank falls among the short ones, so the
    // median must stay at 0.25 however large the rest are.
    std::vector<double> skewed(700, 0.25);
    skewed.resize(1000, 400.0);
    for (const Case& c :
         {Case{spread, 5.0}, Case{skewed, 0.25}, Case{{16.7}, 16.7}, Case{{0.002, 3, 5e4}, 3}}) {
        PhaseTimes times;
        for (double t : c.times) times.add(t);
        EXPECT_EQ(times.count(), c.times.size());
        EXPECT_NEAR(times.median(), c.exact, c.exact * 0.005) << c.times.size() << " times";
    }
    EXPECT_EQ(PhaseTimes().median(), 0.0);
}

TEST(PhaseTimes, PercentilesFollowTheRankOfTheirFraction) {
    PhaseTimes times;
    for (int i = 1; i <= 999; ++i) times.add(i * 0.01);
    // 8.99 is the 899th of the 999 times. The tolerance is about 0.045, so a neighbouring rank
    // would pass as well.
    EXPECT_NEAR(times.percentile(0.9), 8.99, 8.99 * 0.005);
    EXPECT_NEAR(times.percentile(0.0), 0.01, 0.01 * 0.005);
    EXPECT_NEAR(times.percentile(1.0), 9.99, 9.99 * 0.005);
}

TEST(PhaseTimes, TimesOutsideTheBinsLandInTheEndBins) {
    PhaseTimes times;
    // In order these are -1, 0 and 1e9, so the median comes from the lowest bin, and all three
    // still count.
    for (double t : {0.0, -1.0, 1e9}) times.add(t);
    EXPECT_LT(times.median(), 0.001);
    EXPECT_EQ(times.count(), 3u);
}

}  // namespace
}  // namespace regolith::runtime
