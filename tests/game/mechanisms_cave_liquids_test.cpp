// The cave and lava liquids: how each controller makes its particles, and where they come to rest.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <ostream>
#include <string>
#include <vector>

#include "game/level_test_helpers.h"
#include "mechanisms/cave_liquids/basin_fill.h"
#include "mechanisms/cave_liquids/drip_emitter.h"
#include "mechanisms/mechanism_types.h"

namespace regolith::testing {
namespace {

using mechanisms::basinFillOf;

std::vector<float> xsOf(const std::vector<physics::Vec2>& particles, float rowY) {
    std::vector<float> xs;
    for (const physics::Vec2& p : particles)
        if (p.y == rowY) xs.push_back(p.x);
    return xs;
}

// The run starts 16 px right of the descending crossing's end point and ends 16 px left of the
// ascending one's; a run of w gets the smallest whole count not below w / 16.
TEST(BasinFill, ARowFromOneHundredToThreeHundredGetsElevenParticles) {
    const auto fill = basinFillOf({{50, 400}, {100, 480}, {300, 460}, {350, 400}});
    const std::vector<float> row = xsOf(fill.particles, 470);
    ASSERT_EQ(row.size(), 11u);
    for (std::size_t k = 0; k < row.size(); ++k)
        EXPECT_FLOAT_EQ(row[k], 116.0f + 16.0f * static_cast<float>(k));
    EXPECT_DOUBLE_EQ(fill.x_start, 116.0);
    EXPECT_DOUBLE_EQ(fill.x_end, 284.0);
}

// A level segment on a row moves the run's start past its end, so it fills nothing itself.
TEST(BasinFill, RowsThatGetNothing) {
    struct Case {
        const char* what;
        std::vector<physics::Vec2> path;
    };
    for (const Case& c :
         {Case{"a hollow 32 px wide", {{50, 400}, {100, 480}, {132, 460}, {150, 400}}},
          Case{"a level segment on a row", {{50, 400}, {100, 470}, {300, 470}}},
          Case{"a path above the first row", {{0, 300}, {500, 460}, {1000, 300}}},
          Case{"a path from right to left", {{350, 400}, {300, 480}, {100, 480}, {50, 400}}}}) {
        const auto fill = basinFillOf(c.path);
        EXPECT_TRUE(fill.particles.empty()) << c.what;
    }
}

// The emitter drips while no more than 1000 drops have fallen: the 1001st is its last.
TEST(DripEmitter, MakesOneThousandAndOneDropsOnePeriodApartThenStops) {
    Scene s("room_space_robot_01");
    auto* drip =
        dynamic_cast<mechanisms::DripEmitter*>(s.room().create(mechanisms::kCaveWellCntrlType, 0, 0));
    s.run(3);
    EXPECT_EQ(drip->iCnt, 1);
    s.run(3 * 1000);
    EXPECT_EQ(drip->iCnt, 1001);
    EXPECT_EQ(drip->pid.size(), 1001u);
    s.run(30);
    EXPECT_EQ(drip->iCnt, 1001) << "no timer after the last drop";
    EXPECT_EQ(s.room().particles().count(), 1001);
}

TEST(LavaBlock, FortyRowsOfFiftyRightOfTheField) {
    Scene s("room_space_robot_01");
    s.room().create(mechanisms::kLava1CntrlType, 0, 0);
    const std::vector<int> ids = s.room().particles().liveIds();
    ASSERT_EQ(ids.size(), 2000u);
    const fluid::ParticleState first = s.room().particles().particle(ids.front());
    const fluid::ParticleState last = s.room().particles().particle(ids.back());
    EXPECT_NEAR(first.x, 1112.0f, 0.01f);
    EXPECT_NEAR(first.y, -100.0f, 0.01f);
    EXPECT_NEAR(last.x, 1112.0f + 16.0f * 49, 0.01f);
    EXPECT_NEAR(last.y, -100.0f + 8.0f * 39, 0.01f);
}

// The lowest y of the path at x: the floor under a particle there.
float floorAt(const std::vector<physics::Vec2>& path, float x) {
    float floor = -1e9f;
    for (std::size_t i = 1; i < path.size(); ++i) {
        const physics::Vec2 a = path[i - 1], b = path[i];
        if (x < std::min(a.x, b.x) || x > std::max(a.x, b.x) || a.x == b.x) continue;
        floor = std::max(floor, a.y + (b.y - a.y) * (x - a.x) / (b.x - a.x));
    }
    return floor;
}

struct LiquidRoom {
    const char* room;
    int path;  // the terrain that holds the liquid
    // Until every drop has fallen and the liquid has settled: the lava block, viscous and poured in
    // from beyond the right edge, levels out later than the rest.
    long frames;
    friend void PrintTo(const LiquidRoom& r, std::ostream* out) { *out << r.room; }
};

class LiquidRooms : public ::testing::TestWithParam<LiquidRoom> {};

// The top of the liquid standing on the floor in each 16 px column of the field: walking up from
// the lowest particle while the next lies within two diameters. Columns whose liquid does not
// reach the floor (a puddle on a ledge, a drop in flight) are left out.
std::vector<float> poolTops(const std::vector<physics::Vec2>& liquid,
                            const std::vector<physics::Vec2>& path) {
    constexpr float kDiameter = 16.0f;
    std::map<int, std::vector<float>> columns;
    for (const physics::Vec2& p : liquid)
        if (p.x >= 0.0f && p.x < 1024.0f) columns[static_cast<int>(p.x / kDiameter)].push_back(p.y);
    std::vector<float> tops;
    for (auto& [column, ys] : columns) {
        std::sort(ys.begin(), ys.end(), std::greater<>());
        const float floor = floorAt(path, (static_cast<float>(column) + 0.5f) * kDiameter);
        if (ys.front() < floor - 1.5f * kDiameter) continue;
        float top = ys.front();
        for (float y : ys) {
            if (top - y > 2.0f * kDiameter) break;
            top = std::min(top, y);
        }
        tops.push_back(top);
    }
    return tops;
}

// Whatever their speed, the particles stay above the terrain's floor and inside the room, and the
// pool they make has a level top.
TEST_P(LiquidRooms, PoolInTheTerrainAndNeverLeak) {
    Scene s(GetParam().room);
    s.run(GetParam().frames);
    const std::vector<physics::Vec2>& path = s.game().paths().at(GetParam().path);
    const fluid::ParticleSystem& particles = s.room().particles();
    ASSERT_GT(particles.count(), 0);
    std::vector<physics::Vec2> liquid;
    int below = 0, outside = 0;
    for (int id : particles.liveIds()) {
        const fluid::ParticleState p = particles.particle(id);
        liquid.push_back({p.x, p.y});
        outside += p.y > 768.0f || p.x < 0.0f ? 1 : 0;
        const float floor = floorAt(path, p.x);
        below += floor > -1e8f && p.y > floor + 8.0f ? 1 : 0;
    }
    EXPECT_EQ(below, 0);
    EXPECT_EQ(outside, 0);
    const std::vector<float> tops = poolTops(liquid, path);
    ASSERT_FALSE(tops.empty());
    const auto [highest, lowest] = std::minmax_element(tops.begin(), tops.end());
    EXPECT_LE(*lowest - *highest, 32.0f) << "the pool's top, from " << *highest << " to " << *lowest;
}

// A pool that names a path of its own fills that path's hollows and no other: room 20 pours lava
// into the two pits of its floor (path 200) from the outline of path 201, and after it has settled
// every particle lies in a pit, below the unbroken slope (path 12) and above the pit's floor.
TEST(BasinFill, APoolNamingItsOwnPathStaysInThePitsOfItsFloor) {
    Scene s("room_space_robot_20");
    s.run(1500);
    const std::vector<physics::Vec2>& pitted = s.game().paths().at(200);
    const std::vector<physics::Vec2>& slope = s.game().paths().at(12);
    const fluid::ParticleSystem& particles = s.room().particles();
    ASSERT_GT(particles.count(), 0);
    int outOfThePits = 0;
    for (int id : particles.liveIds()) {
        const fluid::ParticleState p = particles.particle(id);
        outOfThePits += p.y < floorAt(slope, p.x) || p.y > floorAt(pitted, p.x) + 8.0f ? 1 : 0;
    }
    EXPECT_EQ(outOfThePits, 0) << "of " << particles.count();
}

INSTANTIATE_TEST_SUITE_P(
    Mechanisms, LiquidRooms,
    ::testing::Values(LiquidRoom{"room_space_robot_07", 0, 3000}, LiquidRoom{"room_space_robot_09", 90, 5000},
                      LiquidRoom{"room_space_robot_18", 0, 3000}, LiquidRoom{"room_space_robot_19", 4, 3300},
                      LiquidRoom{"room_space_robot_21", 9, 4300}),
    [](const ::testing::TestParamInfo<LiquidRoom>& info) { return std::string(info.param.room).substr(5); });

}  // namespace
}  // namespace regolith::testing
