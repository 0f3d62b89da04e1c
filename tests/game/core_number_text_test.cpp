/*
 * Compares number formatting and rounding with literal expected results.
 */
#include <gtest/gtest.h>

#include "core/number_text.h"

namespace regolith::core {
namespace {

TEST(NumberToText, WholeNumbersPlainOthersWithTwoDecimals) {
    struct Case {
        double value;
        const char* text;
    };
    // Whether decimals appear depends on the value, not on the rounded result: 7.999 rounds up to
    // 8 but still prints as 8.00.
    for (const Case c :
         {Case{5, "5"}, Case{0.5, "0.50"}, Case{0, "0"}, Case{-3, "-3"}, Case{1000000, "1000000"},
          Case{2.126, "2.13"}, Case{-0.25, "-0.25"}, Case{1.0 / 3.0, "0.33"}, Case{7.999, "8.00"}}) {
        EXPECT_EQ(numberToText(c.value), c.text) << c.value;
    }
}

TEST(RoundHalfAway, ExactHalvesGoAwayFromZero) {
    // Rounding by floor(x + 0.5) would turn -2.5 into -2, and half-to-even would turn 2.5 into 2.
    EXPECT_EQ(roundHalfAway(2.5), 3);
    EXPECT_EQ(roundHalfAway(-2.5), -3);
    EXPECT_EQ(roundHalfAway(2.49), 2);
    EXPECT_EQ(roundHalfAway(0.5), 1);
}

}  // namespace
}  // namespace regolith::core
