/*
 * Checks how createGroup turns a box into particles and what the group queries report afterwards.
 * The parameterised test compares each position with a lattice worked out from radius, centre and
 * counts, so both the spacing and the fill order are pinned. The other tests build one group each
 * and cover a turned box, motion given at creation, and a field too small for the box. Most checks
 * read the group straight after creation; the motion test and the last one also step the world.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <ostream>
#include <vector>

#include "fluid/fluid_scene.h"

namespace regolith::fluid {
namespace {

using testing::FluidScene;

// One box and the lattice it must yield; the counts are written by hand, not computed from the
// half sizes.
struct FillCase {
    float radius;
    float halfWidth, halfHeight;
    int columns, rows;
    // As a test name: "radius8_box100x100".
    std::string name() const {
        // The casts drop fractions, so two cases differing only after the decimal point would get
        // the same name, which GoogleTest rejects.
        return "radius" + std::to_string(static_cast<int>(radius)) + "_box" +
               std::to_string(static_cast<int>(halfWidth)) + "x" +
               std::to_string(static_cast<int>(halfHeight));
    }
    friend void PrintTo(const FillCase& c, std::ostream* out) { *out << c.name(); }
};

class GroupFill : public ::testing::TestWithParam<FillCase> {};

// The scenes count on these fills: they address particles by their place in the fill order.
TEST_P(GroupFill, SquareLatticeCentredInTheBoxRowByRowFromTheTop) {
    const FillCase c = GetParam();
    FieldSettings field;
    field.radius = c.radius;
    field.maxCount = 100000;
    FluidScene scene(field);
    GroupDef def;
    def.x = 520.0f;
    def.y = 405.0f;
    def.halfWidth = c.halfWidth;
    def.halfHeight = c.halfHeight;
    const int group = scene.fluid.createGroup(def);

    // Fatal on a mismatch, since the loops below index positions by columns * rows.
    ASSERT_EQ(scene.fluid.groupCount(group), c.columns * c.rows);
    const std::vector<physics::Vec2> at = scene.fluid.groupPositions(group);
    const float spacing = 1.5f * c.radius;
    // The lattice is centred, not started at the box's edge: radius 8 gives spacing 12, and 17
    // columns span 192 px, so the first stands at 520 - 96 = 424.
    const float left = def.x - 0.5f * spacing * static_cast<float>(c.columns - 1);
    const float top = def.y - 0.5f * spacing * static_cast<float>(c.rows - 1);
    for (int row = 0; row < c.rows; ++row) {
        for (int column = 0; column < c.columns; ++column) {
            const physics::Vec2 p = at[row * c.columns + column];
            EXPECT_NEAR(p.x, left + spacing * static_cast<float>(column), 1e-3f);
            EXPECT_NEAR(p.y, top + spacing * static_cast<float>(row), 1e-3f);
        }
    }
    EXPECT_NEAR(scene.fluid.groupCentre(group).x, def.x, 1e-3f);
    EXPECT_NEAR(scene.fluid.groupCentre(group).y, def.y, 1e-3f);
    EXPECT_NEAR(scene.fluid.groupAngle(group), 0.0f, 1e-3f);
    // The field's total must match too, so the group's members are its whole content.
    EXPECT_EQ(scene.fluid.count(), c.columns * c.rows);
}

// Counts follow floor(side / spacing) + 1: 200 / 12 gives 17, 200 / 24 gives 9, and 240 / 24 fits
// exactly and gives 11. A box of no size still gets one particle.
INSTANTIATE_TEST_SUITE_P(SceneBoxes, GroupFill,
                         ::testing::Values(FillCase{8.0f, 100.0f, 100.0f, 17, 17},  // 289
                                           FillCase{16.0f, 100.0f, 100.0f, 9, 9},   // 81
                                           FillCase{16.0f, 100.0f, 120.0f, 9, 11},  // 99
                                           FillCase{4.0f, 0.0f, 0.0f, 1, 1}),
                         [](const auto& info) { return info.param.name(); });

TEST(Groups, RotatedBoxTurnsTheLatticeAndReportsItsAngle) {
    FluidScene scene;
    GroupDef def;
    def.x = 300.0f;
    def.y = 300.0f;
    def.halfWidth = 50.0f;
    def.halfHeight = 20.0f;
    def.angleDeg = 30.0f;
    const int group = scene.fluid.createGroup(def);
    const std::vector<physics::Vec2> at = scene.fluid.groupPositions(group);
    ASSERT_EQ(at.size(), 9u * 4u);
    // Along a row the lattice steps by one spacing along the turned x axis (clockwise on screen).
    const float angle = physics::toRadians(30.0f);
    // With nine columns, entries 0 and 1 share the top row. The step is about 10.4 px across and 6
    // px down, as y grows downward.
    EXPECT_NEAR(at[1].x - at[0].x, 12.0f * std::cos(angle), 1e-3f);
    EXPECT_NEAR(at[1].y - at[0].y, 12.0f * std::sin(angle), 1e-3f);
    EXPECT_NEAR(scene.fluid.groupAngle(group), 30.0f, 1e-3f);
}

TEST(Groups, MembersTakeTheGroupsVelocityAndSpin) {
    FieldSettings field;
    field.gravityScale = 0.0f;
    FluidScene scene(field);
    GroupDef def;
    def.x = 300.0f;
    def.y = 300.0f;
    def.halfWidth = 30.0f;
    def.halfHeight = 30.0f;
    def.vx = 60.0f;
    def.angularVelocity = 90.0f;
    def.rigid = true;
    const int group = scene.fluid.createGroup(def);
    // Sixty frames make one second, so 60 px/s moves the centre from 300 to 360 and 90 degrees per
    // second makes a quarter turn.
    scene.run(60);
    EXPECT_NEAR(scene.fluid.groupCentre(group).x, 360.0f, 1.0f);
    EXPECT_NEAR(scene.fluid.groupCentre(group).y, 300.0f, 1.0f);
    EXPECT_NEAR(scene.fluid.groupAngle(group), 90.0f, 3.0f);
}

TEST(Groups, FieldLimitCutsAGroupShortAndQueriesFollowDestroyedMembers) {
    FieldSettings field;
    // Far fewer than the box would hold, so the limit decides the count.
    field.maxCount = 10;
    FluidScene scene(field);
    GroupDef def;
    def.x = 300.0f;
    def.y = 300.0f;
    def.halfWidth = 100.0f;
    def.halfHeight = 100.0f;
    const int group = scene.fluid.createGroup(def);
    EXPECT_EQ(scene.fluid.groupCount(group), 10);
    std::vector<int> members = scene.fluid.groupParticles(group);
    ASSERT_EQ(members.size(), 10u);
    scene.fluid.destroyParticle(members[3]);
    // The count drops before any step runs; the check after run(3) shows that stepping leaves it
    // at nine.
    EXPECT_EQ(scene.fluid.groupCount(group), 9);
    const std::vector<int> left = scene.fluid.groupParticles(group);
    EXPECT_EQ(std::find(left.begin(), left.end(), members[3]), left.end());
    scene.run(3);
    EXPECT_EQ(scene.fluid.groupCount(group), 9);
    EXPECT_EQ(scene.fluid.groupCount(group + 1), 0);  // unknown group
}

}  // namespace
}  // namespace regolith::fluid
