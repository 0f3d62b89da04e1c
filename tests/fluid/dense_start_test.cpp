#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <ostream>
#include <string>
#include <vector>

#include "fluid/fluid_scene.h"

namespace regolith::fluid {
namespace {

using testing::FluidScene;

// Particles made far closer than a settled liquid holds them must relax that overlap without an
// explosion, however they were made: the overlap is stored energy the liquid never had as motion.
struct DenseStart {
    std::string name;
    unsigned flags;
    float pitch;  // px between made particles, across and down
    float x, y;   // where the first is made
    int columns, rows;
    bool overAPool;  // made onto a settled pool rather than into an empty basin
};

void PrintTo(const DenseStart& c, std::ostream* out) {
    *out << c.name;
}

class DenseStartTest : public ::testing::TestWithParam<DenseStart> {};

constexpr float kBasinLeft = 30.0f, kBasinRight = 994.0f, kBasinBottom = 740.0f, kBasinTop = -220.0f;

TEST_P(DenseStartTest, RelaxesWithoutThrowingParticlesOut) {
    const DenseStart c = GetParam();
    FieldSettings field;
    field.radius = 8.0f;
    field.maxCount = 100000;
    field.gravityScale = 0.5f;
    field.density = 0.1f;
    FluidScene scene(field);
    // The slope benchmark's room, a 20° slope over a wide basin, with the basin's walls carried up
    // past the highest particle made: what leaves it was thrown out, not spilled over a rim.
    scene.addWall(420.0f, 420.0f, 330.0f, 12.0f, 20.0f);
    scene.addWall(512.0f, 760.0f, 500.0f, 20.0f);
    scene.addWall(10.0f, 280.0f, 20.0f, 500.0f);
    scene.addWall(1014.0f, 280.0f, 20.0f, 500.0f);
    std::vector<int> ids;
    if (c.overAPool) {
        ids = scene.addGrid(100.0f, 560.0f, 50, 12, 16.0f, 8.0f);
        scene.run(300);
    }
    const std::vector<int> dense = scene.addGrid(c.x, c.y, c.columns, c.rows, c.pitch, c.pitch, c.flags);
    ids.insert(ids.end(), dense.begin(), dense.end());
    scene.run(10);
    float fastest = 0.0f;
    for (int frame = 10; frame < 600; ++frame) {
        scene.run(1);
        fastest = std::max(fastest, scene.maxSpeed(ids));
    }
    int outside = 0;
    for (const ParticleState& p : scene.states(ids)) {
        outside +=
            static_cast<int>(p.x < kBasinLeft || p.x > kBasinRight || p.y > kBasinBottom || p.y < kBasinTop);
    }
    EXPECT_EQ(outside, 0) << "particles left the basin";
    EXPECT_LT(fastest, 300.0f) << "px/s, fastest particle after frame 10";
}

INSTANTIATE_TEST_SUITE_P(
    Overlaps, DenseStartTest,
    ::testing::Values(DenseStart{"ViscousMixingAt8px", kViscous | kColorMixing, 8.0f, 150.0f, -120.0f, 50, 40,
                                 false},
                      DenseStart{"WaterAt8px", kWater, 8.0f, 150.0f, -120.0f, 50, 40, false},
                      DenseStart{"WaterAt6pxOverAPool", kWater, 6.0f, 770.0f, 460.0f, 30, 30, true}),
    [](const ::testing::TestParamInfo<DenseStart>& info) { return info.param.name; });

}  // namespace
}  // namespace regolith::fluid
