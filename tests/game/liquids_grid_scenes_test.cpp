// The fixed-grid and particle-group scenes: where each block is filled, what the counts show, the
// triangle that holds the viscous liquid back until the star takes it away, viscosity, and every
// liquid coming to rest inside its vessel.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "engine/runtime/room.h"
#include "game/liquids_clicks.h"
#include "game/support/scene.h"
#include "liquids/archimedes/liquid_box.h"
#include "liquids/grid_scenes/fixed_grid_scene.h"
#include "liquids/lab_colours.h"
#include "liquids/lab_tank.h"
#include "mechanisms/props/triangle_holder.h"

namespace regolith::testing {
namespace {

using liquids::FixedGridScene;

struct GridCase {
    const char* room;
    const char* controller;
    int count;
    Vec2 first, last;
    unsigned flags;
};

void PrintTo(const GridCase& c, std::ostream* os) {
    *os << c.controller;
}

constexpr unsigned kColour = fluid::kColorMixing;
constexpr unsigned kViscousColour = fluid::kViscous | fluid::kColorMixing;

class GridFills : public ::testing::TestWithParam<GridCase> {};

// Particles 16 pixels apart across and 8 down, rows from the top, each from the left.
TEST_P(GridFills, MakeTheirBlockOnCreateAtTheFillOrigin) {
    const GridCase c = GetParam();
    Scene s(c.room);
    const auto* scene = s.room().first<FixedGridScene>(c.controller);
    ASSERT_NE(scene, nullptr);
    const fluid::ParticleSystem& particles = s.room().particles();
    EXPECT_EQ(scene->base_part_count, c.count);
    EXPECT_EQ(particles.count(), c.count);
    EXPECT_EQ(scene->flags, c.flags);
    EXPECT_FLOAT_EQ(scene->x2, c.first.x);
    EXPECT_FLOAT_EQ(scene->y2, c.first.y);
    const fluid::ParticleState first = particles.particle(scene->pid.at(0, 0));
    const fluid::ParticleState second = particles.particle(scene->pid.ids()[1]);
    const fluid::ParticleState last = particles.particle(scene->pid.ids().back());
    EXPECT_FLOAT_EQ(first.x, c.first.x);
    EXPECT_FLOAT_EQ(first.y, c.first.y);
    EXPECT_FLOAT_EQ(second.x, c.first.x + 16) << "the second particle is the next column";
    EXPECT_FLOAT_EQ(last.x, c.last.x);
    EXPECT_FLOAT_EQ(last.y, c.last.y);
    EXPECT_EQ(first.vx, 0.0f);
    EXPECT_EQ(first.vy, 0.0f);
}

INSTANTIATE_TEST_SUITE_P(
    Scenes, GridFills,
    ::testing::Values(
        GridCase{
            "room_water_surface_x2", "obj_water_cntrl_surface_x2", 1200, {280, 423}, {744, 735}, kColour},
        GridCase{"room_fixture_triangle", "obj_fixture_cntrl", 1400, {288, 314}, {832, 626}, kViscousColour},
        GridCase{"room_oil", "obj_oil_cntrl", 1400, {288, 314}, {832, 626}, kViscousColour},
        GridCase{"room_water_pool", "obj_water_cntrl_surface_x2_pool", 1400, {288, 314}, {832, 626}, kColour},
        GridCase{"room_water_surf_max", "obj_water_cntrl_surf_max", 4000, {100, 50}, {884, 682}, kColour},
        GridCase{"room_water_war", "obj_water_war_cntrl1", 2480, {25, 580}, {1993, 732}, kColour}),
    [](const ::testing::TestParamInfo<GridCase>& info) { return std::string(info.param.controller); });

// The box grid follows the plank wherever a room puts it: 160 pixels above the Archimedes grid.
TEST(GridFills, TheBoxGridStandsRelativeToTheFirstPlank) {
    Scene s("room_water_surface_x2");
    const runtime::Entity& plank = *s.room().first(liquids::kLiquidBoxBaseType);
    const auto& scene = *s.room().first<FixedGridScene>("obj_water_cntrl_surface_x2");
    EXPECT_FLOAT_EQ(scene.x2, plank.x - 256 + 10 + 14);
    EXPECT_FLOAT_EQ(scene.y2, plank.y - 256 - 100 + 10 + 10);
}

TEST(GridReadouts, TheLargestBlockShowsFourThousandAndTwoZeros) {
    Scene s("room_water_surf_max");
    s.run(2);
    const auto& texts = s.canvas().drawnTexts();
    ASSERT_EQ(texts.size(), 3u);
    const struct {
        const char* text;
        float y;
    } expected[] = {{"4000", 32}, {"0", 52}, {"0", 82}};
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(texts[i].text, expected[i].text);
        EXPECT_EQ(texts[i].x, 32);
        EXPECT_EQ(texts[i].y, expected[i].y);
        EXPECT_EQ(texts[i].color, liquids::kRed);
    }
}

bool insideTriangle(const runtime::Entity& holder, Vec2 p) {
    const Vec2 a{holder.x + 75, holder.y}, b{holder.x + 50, holder.y + 43}, c{holder.x + 1, holder.y + 44};
    auto side = [](Vec2 u, Vec2 v, Vec2 w) { return (v.x - u.x) * (w.y - u.y) - (v.y - u.y) * (w.x - u.x); };
    const float s1 = side(a, b, p), s2 = side(b, c, p), s3 = side(c, a, p);
    return (s1 > 0 && s2 > 0 && s3 > 0) || (s1 < 0 && s2 < 0 && s3 < 0);
}

int particlesInTriangle(Scene& s) {
    const runtime::Entity& holder = *s.room().first("obj_triangle_holder");
    int inside = 0;
    s.room().particles().forEachMatching(0, 1, [&](float x, float y, Rgb, float) {
        if (insideTriangle(holder, {x, y})) ++inside;
    });
    return inside;
}

// Closed, the triangle's third edge, from (1, 44) back to (75, 0), is the face the liquid falls on.
TEST(FixtureScene, TheClosedTriangleKeepsTheLiquidOutUntilTheStarTakesItAway) {
    Scene s("room_fixture_triangle");
    s.run(900);
    EXPECT_EQ(particlesInTriangle(s), 0);
    s.run(1000, clickOnSprite(*s.room().first("obj_star"), 901));
    EXPECT_FALSE(s.room().first<mechanisms::TriangleHolder>("obj_triangle_holder")->carriesTriangle());
    EXPECT_GT(particlesInTriangle(s), 3) << "the liquid flows into the space the triangle left";
}

// How wide the middle 99 % of the block has spread.
float spread(Scene& s) {
    std::vector<float> xs;
    s.room().particles().forEachMatching(0, 1, [&](float x, float, Rgb, float) { xs.push_back(x); });
    std::sort(xs.begin(), xs.end());
    const std::size_t cut = xs.size() / 200;
    return xs[xs.size() - 1 - cut] - xs[cut];
}

// The same block in the same tank: the viscous one resists the flow that spreads it sideways as
// it falls (it also stops sloshing sooner, which this does not test).
TEST(Viscosity, AViscousBlockSpreadsMoreSlowlyThanWater) {
    Scene oil("room_oil"), water("room_water_pool");
    oil.run(200);
    water.run(200);
    EXPECT_LT(spread(oil) + 30, spread(water)) << spread(oil) << " against " << spread(water);
}

struct RestCase {
    const char* room;
};

void PrintTo(const RestCase& c, std::ostream* os) {
    *os << c.room;
}

// Strictly inside the glass of the room's tank, or between the walls and above the plank of its
// liquid box.
bool insideVessel(Scene& s, Vec2 p) {
    if (const auto* tank = s.room().first<liquids::LabTank>(liquids::kLabTankType)) return tank->holds(p);
    const runtime::Entity& plank = *s.room().first(liquids::kLiquidBoxBaseType);
    return plank.x - 246 < p.x && p.x < plank.x + 246 && 250 < p.y && p.y < plank.y - 10;
}

class LiquidsComeToRest : public ::testing::TestWithParam<RestCase> {};

TEST_P(LiquidsComeToRest, AfterThreeThousandFramesInsideTheirVessel) {
    Scene s(GetParam().room);
    s.run(3000);
    const fluid::ParticleSystem& particles = s.room().particles();
    int outside = 0;
    float fastest = 0;
    for (int id = 0; id < particles.count(); ++id) {
        ASSERT_TRUE(particles.exists(id)) << "a fresh room numbers its particles from 0";
        const fluid::ParticleState p = particles.particle(id);
        if (!insideVessel(s, {p.x, p.y})) ++outside;
        fastest = std::max(fastest, std::hypot(p.vx, p.vy));
    }
    EXPECT_EQ(outside, 0);
    EXPECT_LT(fastest, 30.0f) << "px/s";
}

INSTANTIATE_TEST_SUITE_P(Scenes, LiquidsComeToRest,
                         ::testing::Values(RestCase{"room_water_surface_x2"},
                                           RestCase{"room_fixture_triangle"}, RestCase{"room_oil"},
                                           RestCase{"room_water_pool"}, RestCase{"room_water_surf_max"},
                                           RestCase{"room_water_war"}, RestCase{"room_group_liquids"},
                                           RestCase{"room_group_no_surface"}),
                         [](const ::testing::TestParamInfo<RestCase>& info) {
                             return std::string(info.param.room + 5);
                         });

}  // namespace
}  // namespace regolith::testing
