#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "fluid/fluid_scene.h"

namespace regolith::fluid {
namespace {

using testing::FluidScene;

constexpr float kFieldDensity = 0.1f;
constexpr float kLeft = 300.0f, kRight = 700.0f, kFloor = 700.0f;
constexpr float kSpacing = 12.0f;  // 1.5 × the radius of 8

FieldSettings labField() {
    FieldSettings field;
    field.radius = 8.0f;
    field.maxCount = 100000;
    field.gravityScale = 0.5f;
    field.density = kFieldDensity;
    return field;
}

struct DensityCase {
    std::string name;
    float density;  // the block's, kg/m², over a field of 0.1
};

void PrintTo(const DensityCase& c, std::ostream* os) {
    *os << c.name;
}

class RigidBlockDensity : public ::testing::TestWithParam<DensityCase> {};

// A rigid block of 7 × 7 particles dropped into a tank of water 200 px deep. Lighter than the water,
// it floats with the share of its height under the surface that its density bears to the water's;
// denser, it sinks to the floor. Either way no two of its particles move closer or apart.
TEST_P(RigidBlockDensity, FloatsBySharesOrSinksAndKeepsItsShape) {
    const DensityCase& c = GetParam();
    FluidScene scene(labField());
    scene.addClosedBox(kLeft, 100.0f, kRight, kFloor);
    const std::vector<int> water = scene.addGrid(kLeft + 10.0f, 500.0f, 25, 24, 16.0f, 8.0f);
    GroupDef def;
    def.x = 500.0f;
    def.y = 380.0f;
    def.halfWidth = 36.0f;
    def.halfHeight = 36.0f;
    def.flags = kColorMixing;
    def.rigid = true;
    def.density = c.density;
    const int block = scene.fluid.createGroup(def);
    ASSERT_EQ(scene.fluid.groupCount(block), 49);
    const std::vector<physics::Vec2> start = scene.fluid.groupPositions(block);

    float worst = 0.0f;
    for (int i = 0; i < 60; ++i) {
        scene.run(25);
        worst = std::max(worst, testing::largestDistanceChange(start, scene.fluid.groupPositions(block)));
    }
    EXPECT_LT(worst, 0.5f) << "the block must keep its shape";

    // The surface lies half a spacing above the highest water particles, taken in the lanes clear of
    // the block by the median of their tops, so that one splashed drop does not count as the surface.
    float left = 1e9f, right = -1e9f, lowest = -1e9f;
    const std::vector<physics::Vec2> members = scene.fluid.groupPositions(block);
    for (const physics::Vec2& p : members) {
        left = std::min(left, p.x);
        right = std::max(right, p.x);
        lowest = std::max(lowest, p.y);
    }
    std::vector<float> tops;
    const std::vector<float> lanes = testing::surfaceTops(scene.states(water), kLeft, kRight, 24.0f);
    for (std::size_t k = 0; k < lanes.size(); ++k) {
        const float laneLeft = kLeft + 24.0f * static_cast<float>(k), laneRight = laneLeft + 24.0f;
        if (lanes[k] < 1e8f && (laneRight < left - kSpacing || laneLeft > right + kSpacing))
            tops.push_back(lanes[k]);
    }
    ASSERT_FALSE(tops.empty());
    std::nth_element(tops.begin(), tops.begin() + static_cast<std::ptrdiff_t>(tops.size() / 2), tops.end());
    const float surface = tops[tops.size() / 2] - 0.5f * kSpacing;
    // Each member stands for a spacing² of the block; a floating square tilts, so the share under
    // water is counted by area, not by height.
    float under = 0.0f;
    for (const physics::Vec2& p : members)
        under += std::clamp((p.y + 0.5f * kSpacing - surface) / kSpacing, 0.0f, 1.0f);
    const float submerged = under / static_cast<float>(members.size());
    const float ratio = c.density / kFieldDensity;
    if (ratio < 1.0f) {
        EXPECT_NEAR(submerged, ratio, 0.03f) << "surface at " << surface;
        EXPECT_LT(lowest, kFloor - 2.0f * kSpacing) << "a floater must not rest on the floor";
    } else {
        EXPECT_EQ(submerged, 1.0f) << "a sinker lies under the surface";
        // It rests on a film of at most one particle layer: its lowest members stand at most two
        // spacings above where a particle on the floor stands.
        EXPECT_GT(lowest, kFloor - 2.5f * kSpacing) << "a sinker must reach the floor";
    }
    EXPECT_LT(scene.maxSpeed(scene.fluid.groupParticles(block)), 10.0f) << "settled";
}

INSTANTIATE_TEST_SUITE_P(LighterFloatsDenserSinks, RigidBlockDensity,
                         ::testing::Values(DensityCase{"ThreeTenths", 0.03f}, DensityCase{"Half", 0.05f},
                                           DensityCase{"SevenTenths", 0.07f}, DensityCase{"Double", 0.2f},
                                           DensityCase{"Fivefold", 0.5f}),
                         [](const ::testing::TestParamInfo<DensityCase>& info) { return info.param.name; });

}  // namespace
}  // namespace regolith::fluid
