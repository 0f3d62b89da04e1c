// Game variables that keep physics handles read the game's own marks when they hold nothing.
#include <gtest/gtest.h>

#include <type_traits>

#include "core/handle_vars.h"

namespace regolith::core {
namespace {

// Testing constructibility rules out explicit construction as well as implicit conversion, so
// mixing up the two kinds of handle fails at compile time.
static_assert(!std::is_constructible_v<JointVar, physics::FixtureId>, "a joint field takes only joints");
static_assert(!std::is_constructible_v<FixtureVar, physics::JointId>, "fixture_bind takes only fixtures");
static_assert(!std::is_convertible_v<int, JointVar>, "a number is no joint");

// The mark belongs to the variable's type: one joint type reads -5 when empty and the other -1.
TEST(HandleVars, EmptyOnesReadTheirMarks) {
    EXPECT_EQ(JointVar{}.value(), -5);
    EXPECT_EQ(JointVarOfCrystalsAndLift{}.value(), -1);
    EXPECT_EQ(FixtureVar{}.value(), -1);
    EXPECT_EQ(JointVar{physics::JointId{}}.value(), -5) << "a joint the world refused leaves it empty";
}

TEST(HandleVars, HeldOnesReadTheHandlesNumberUntilCleared) {
    // Handle number 0 is a real joint, so emptiness must be asked through empty() and not by
    // comparing the value with zero.
    JointVar wheel = physics::JointId{0};
    EXPECT_FALSE(wheel.empty());
    EXPECT_EQ(wheel.value(), 0);
    EXPECT_EQ(wheel.id(), physics::JointId{0});
    wheel.clear();
    EXPECT_TRUE(wheel.empty());
    EXPECT_EQ(wheel.value(), -5);
}

}  // namespace
}  // namespace regolith::core
