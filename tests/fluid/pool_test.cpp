/*
 * Checks that liquid in a closed box comes to rest, stays inside and does not blow apart, for one
 * large block, a range of field settings, particles made on one point, and a single particle. Each
 * test builds a scene from waterField, adds the same box, creates particles and runs frames before
 * reading their states by id. Speed limits catch explosions and trembling, while outsideBox
 * catches leaks.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <ostream>
#include <vector>

#include "fluid/fluid_scene.h"

namespace regolith::fluid {
namespace {

using testing::FluidScene;

// The box in pixels, 520 wide and 600 deep; y grows downwards, so the floor has the larger value.
constexpr float kLeft = 260.0f, kTop = 100.0f, kRight = 780.0f, kBottom = 700.0f;

// Tests particle centres, not their rims, and a centre exactly on an edge still counts as inside.
int outsideBox(const std::vector<ParticleState>& particles) {
    int outside = 0;
    for (const ParticleState& p : particles) {
        if (p.x < kLeft || p.x > kRight || p.y < kTop || p.y > kBottom) ++outside;
    }
    return outside;
}

FieldSettings waterField(float radius = 8.0f) {
    FieldSettings field;
    field.radius = radius;
    field.maxCount = 100000;
    field.gravityScale = 0.5f;
    field.density = 0.1f;
    return field;
}

// The scenes' block: 30 columns 16 px apart and 40 rows 8 px apart, so neighbours start overlapping,
// made standing on the floor of the box.
TEST(Pool, BlockInAClosedBoxSettlesFlatAndStaysInside) {
    FluidScene scene(waterField());
    scene.addClosedBox(kLeft, kTop, kRight, kBottom);
    const std::vector<int> ids = scene.addGrid(280.0f, 380.0f, 30, 40, 16.0f, 8.0f);

    scene.run(600);
    const std::vector<ParticleState> settled = scene.states(ids);
    // Compares the surface in slices 32 px wide across the box, so a slope or a heap shows up as
    // spread between slices.
    const std::vector<float> tops = testing::surfaceTops(settled, kLeft, kRight, 32.0f);
    EXPECT_LE(testing::spread(tops), 16.0f) << "surface is not flat to within a diameter";
    // At rest: no jitter left worth seeing.
    EXPECT_LT(scene.meanSpeed(ids), 5.0f);
    EXPECT_LT(scene.maxSpeed(ids), 40.0f);
    // A settled pool holds about one particle per spacing² (12 px): 1200 × 144 / 520 px deep.
    EXPECT_NEAR(kBottom - testing::surfaceTops(settled, kLeft, kRight, kRight - kLeft)[0], 332.0f, 40.0f);
    EXPECT_EQ(outsideBox(settled), 0);

    // Twelve more rounds of 200 frames, up to frame 3000, catch a slow leak that the check at
    // frame 600 would miss.
    for (int frame = 600; frame < 3000; frame += 200) {
        scene.run(200);
        ASSERT_EQ(outsideBox(scene.states(ids)), 0) << "by frame " << frame + 200;
    }
}

struct FieldCase {
    float radius;
    float density;
    float damping;
    float gravityScale;
    // As a test name: "radius8_density0_1_damping10_gravity0_5".
    std::string name() const {
        auto number = [](float v) {
            // to_string gives six decimals, so 0.1 becomes "0.100000", then "0.1", then "0_1". For
            // 10 the trimming stops at the point, leaving "10.", so the zero of the ten survives
            // and only the point is dropped.
            std::string s = std::to_string(v);
            s.erase(s.find_last_not_of('0') + 1);
            if (s.back() == '.') s.pop_back();
            for (char& c : s)
                if (c == '.') c = '_';
            return s;
        };
        return "radius" + number(radius) + "_density" + number(density) + "_damping" + number(damping) +
               "_gravity" + number(gravityScale);
    }
    // GoogleTest finds this by argument-dependent lookup and shows the readable name for a failing
    // case instead of the struct's raw bytes.
    friend void PrintTo(const FieldCase& c, std::ostream* out) { *out << c.name(); }
};

class FieldStability : public ::testing::TestWithParam<FieldCase> {};

// Every field the scenes use, spawned overlapping as their grids are (two radii across, one down):
// the liquid may slosh but must not blow apart, leak or keep trembling.
TEST_P(FieldStability, OverlappingGridSettlesWithoutExplodingOrLeaking) {
    const FieldCase c = GetParam();
    FieldSettings field = waterField(c.radius);
    field.density = c.density;
    field.damping = c.damping;
    field.gravityScale = c.gravityScale;
    FluidScene scene(field);
    scene.addClosedBox(kLeft, kTop, kRight, kBottom);
    // Keeps the block about 400 px wide whatever the radius: 50 columns at radius 4, 25 at 8, and
    // 12 at 16, where 12.5 is cut down.
    const int columns = static_cast<int>(400.0f / (2.0f * c.radius));
    const std::vector<int> ids = scene.addGrid(280.0f, 300.0f, columns, 20, 2.0f * c.radius, c.radius);

    // Speed is sampled every 30 frames over 600, since a burst early on could have calmed down by
    // the end. The stricter limits after the loop apply only to the settled liquid.
    for (int i = 0; i < 20; ++i) {
        scene.run(30);
        ASSERT_LT(scene.maxSpeed(ids), 500.0f) << "after " << 30 * (i + 1) << " frames";
    }
    EXPECT_EQ(outsideBox(scene.states(ids)), 0);
    EXPECT_LT(scene.meanSpeed(ids), 8.0f);
    EXPECT_LT(scene.maxSpeed(ids), 40.0f);
}

// Test names must be unique within the suite, so a new case has to differ from the others in at
// least one of the four fields.
INSTANTIATE_TEST_SUITE_P(
    SceneFields, FieldStability,
    ::testing::Values(FieldCase{4.0f, 0.1f, 10.0f, 0.5f}, FieldCase{4.0f, 10.0f, 1.0f, 1.0f},
                      FieldCase{8.0f, 0.1f, 1.0f, 0.5f}, FieldCase{8.0f, 10.0f, 10.0f, 0.5f},
                      FieldCase{8.0f, 3.0f, 1.0f, 1.0f}, FieldCase{16.0f, 0.1f, 1.0f, 0.5f},
                      FieldCase{16.0f, 10.0f, 10.0f, 1.0f}),
    [](const auto& info) { return info.param.name(); });

// Coincident particles have no direction between them to be pushed along, so the solver has to
// find one. All 190 pairs must end more than 4 px apart, half a radius.
TEST(Pool, ParticlesMadeOnTheSamePointFanOut) {
    FluidScene scene(waterField());
    scene.addClosedBox(kLeft, kTop, kRight, kBottom);
    std::vector<int> ids;
    for (int i = 0; i < 20; ++i) ids.push_back(scene.fluid.createParticle(testing::at(500.0f, 650.0f)));
    scene.run(240);
    const std::vector<ParticleState> at = scene.states(ids);
    for (std::size_t i = 0; i < at.size(); ++i) {
        for (std::size_t j = i + 1; j < at.size(); ++j) {
            ASSERT_GT(std::hypot(at[i].x - at[j].x, at[i].y - at[j].y), 4.0f) << i << " and " << j;
        }
    }
    EXPECT_EQ(outsideBox(at), 0);
}

TEST(Pool, OneParticleAndAnEmptyFieldAreFine) {
    FluidScene scene(waterField());
    scene.addClosedBox(kLeft, kTop, kRight, kBottom);
    scene.run(3);  // nothing to do
    const int id = scene.fluid.createParticle(testing::at(500.0f, 600.0f));
    // At 50 px/s² the 94 px fall takes about 116 frames, so the particle has only a few frames
    // left to come to rest; a visible bounce would fail the speed check.
    scene.run(120);
    EXPECT_NEAR(scene.fluid.particle(id).y, kBottom - 6.0f, 1.0f);  // rests half a spacing off the floor
    EXPECT_LT(scene.maxSpeed({id}), 1.0f);
}

}  // namespace
}  // namespace regolith::fluid
