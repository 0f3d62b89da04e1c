// Live counting in a region: edges are outside, a particle that comes back counts again, and none
// counts twice.
#include <gtest/gtest.h>

#include "core/tank/count_region.h"

namespace regolith::core {
namespace {

TEST(CountRegion, BoundsAreExclusive) {
    // The order is left, top, right, bottom: x runs from 115 to 315 and y from 280 to 480.
    const CountRegion region{115, 280, 315, 480};
    const struct {
        float x, y;
        bool inside;
    } table[] = {{200, 380, true},  {115, 380, false},        {315, 380, false},        {200, 280, false},
                 {200, 480, false}, {115.01f, 280.01f, true}, {314.99f, 479.99f, true}, {316, 380, false}};
    for (const auto& c : table) EXPECT_EQ(region.holds(c.x, c.y), c.inside) << c.x << ", " << c.y;
}

TEST(CountRegion, ParticleThatLeavesAndComesBackCountsAgainButNeverTwice) {
    // The caller owns both values: mark remembers whether this particle was inside at the last
    // step, and count is the running total that followRegion adjusts.
    int mark = 0, count = 0;
    const struct {
        bool inside;
        bool entered;
        int count;
    } steps[] = {{false, false, 0}, {true, true, 1}, {true, false, 1}, {false, false, 0},
                 {false, false, 0}, {true, true, 1}, {true, false, 1}};
    // The rows form one history and depend on their order. Leaving takes the particle off the
    // count, so its return brings the count back to 1, not 2.
    for (const auto& step : steps) {
        EXPECT_EQ(followRegion(mark, count, step.inside), step.entered);
        EXPECT_EQ(count, step.count);
        EXPECT_EQ(mark, step.inside ? 1 : 0);
    }
}

}  // namespace
}  // namespace regolith::core
