// The water tank: the pour, the outlines on the holder, the water held until the gate opens and then
// running out through the neck, the live counts and their snapshots.
#include <gtest/gtest.h>

#include <set>

#include "core/tank/tank_count_scene.h"
#include "game/support/scene.h"
#include "game/support/tank_shape.h"
#include "liquids/tank/water_tank_controller.h"

namespace regolith::testing {
namespace {

using liquids::WaterTankController;

constexpr const char* kRoom = "room_water_tank";

WaterTankController& controllerOf(Scene& s) {
    return *s.room().first<WaterTankController>("obj_water_tank_cntrl");
}

runtime::Entity& holderOf(Scene& s) {
    return *s.room().first("obj_tank_holder");
}

std::vector<fluid::ParticleState> water(Scene& s) {
    std::vector<fluid::ParticleState> out;
    for (int id : controllerOf(s).pid)
        if (s.room().particles().exists(id)) out.push_back(s.room().particles().particle(id));
    return out;
}

int inside(const std::vector<fluid::ParticleState>& particles, const core::CountRegion& region) {
    int n = 0;
    for (const fluid::ParticleState& p : particles) n += region.holds(p.x, p.y) ? 1 : 0;
    return n;
}

TEST(WaterTank, OutlinesAreBoundToTheHolderAndItsArtShowsTheGate) {
    Scene s(kRoom);
    const core::Globals& g = s.globals();
    const std::set<std::int32_t> ids{g.fixture_bind.value(), g.fixture_bind1.value(),
                                     g.fixture_bind2.value()};
    EXPECT_EQ(ids.size(), 3u);
    EXPECT_GE(*ids.begin(), 0);
    EXPECT_EQ(holderOf(s).frame(), 0);
    s.run(1000);
    EXPECT_EQ(controllerOf(s).jar_closed, 0);
    EXPECT_EQ(holderOf(s).frame(), 1) << "the open gate's art";
}

TEST(WaterTank, PoursSixHundredAndOneParticlesOnePerFrame) {
    Scene s(kRoom);
    WaterTankController& c = controllerOf(s);
    for (long frame : {1L, 2L, 300L, 600L, 601L, 660L}) {
        s.run(frame - s.room().frame());
        EXPECT_EQ(c.iCnt, std::min(frame, 601L));
        EXPECT_EQ(s.room().particles().count(), std::min(frame, 601L));
    }
    EXPECT_TRUE(s.drew("601"));
}

// The bench under the tank closes the gap at its bottom. Until the gate opens every particle stays
// within the outlines; after it the water runs out through the neck into the basin, and none gets
// below the bench, past the basin wall or out of the tank's far side.
TEST(WaterTank, HoldsItsWaterUntilTheGateOpensThenRunsOutThroughTheNeck) {
    Scene s(kRoom);
    const runtime::Entity& holder = holderOf(s);
    const std::vector<physics::Vec2> tank = tankInside(core::TankLowerWall::Water, {holder.x, holder.y});
    s.run(649);
    for (long frame = 650; frame < 1000; ++frame) {
        s.run(1);
        for (const fluid::ParticleState& p : water(s))
            ASSERT_TRUE(insidePolygon(tank, p.x, p.y))
                << "at (" << p.x << ", " << p.y << ") on frame " << frame;
    }
    ASSERT_EQ(water(s).size(), 601u);
    s.run(800);
    int outside = 0;
    for (const fluid::ParticleState& p : water(s)) {
        if (!insidePolygon(tank, p.x, p.y)) ++outside;
        EXPECT_LT(p.y, 535.0f) << "below the bench";
        EXPECT_GT(p.x, 70.0f) << "past the basin wall";
        EXPECT_LT(p.x, holder.x + 433.0f) << "out of the tank's far side";
    }
    EXPECT_GT(outside, 200) << "the water ran out through the neck";
    EXPECT_GT(controllerOf(s).cnt, 20) << "and pools in region A";
}

// Every frame, through the pour, the settling and the outflow, the live counts equal the particles
// inside each region, and the snapshots show the counts as they stood before the last snapshot
// frame: they lag by at most 49 frames.
TEST(WaterTank, LiveCountsMatchTheWaterInsideAndSnapshotsLagByAtMostFortyNineFrames) {
    Scene s(kRoom);
    WaterTankController& c = controllerOf(s);
    std::vector<std::pair<int, int>> counts{{0, 0}};  // after each frame's draw, from frame 0
    for (long frame = 1; frame <= 1400; ++frame) {
        s.run(1);
        const auto particles = water(s);
        ASSERT_EQ(c.cnt, inside(particles, core::kTankRegionA)) << "frame " << frame;
        ASSERT_EQ(c.cnt1, inside(particles, core::kTankRegionB)) << "frame " << frame;
        const long snapshot = (frame - 1) / 50 * 50 + 1;  // frames 1, 51, 101, …
        ASSERT_LE(frame - snapshot, 49);
        ASSERT_EQ(c.cnt_average, counts[static_cast<std::size_t>(snapshot - 1)].first) << "frame " << frame;
        ASSERT_EQ(c.cnt_average1, counts[static_cast<std::size_t>(snapshot - 1)].second) << "frame " << frame;
        counts.emplace_back(c.cnt, c.cnt1);
    }
    EXPECT_GT(*std::max_element(c.color_id1.begin(), c.color_id1.end()), 0);
}

TEST(WaterTank, GateMarkerShowsWhileTheGateIsShut) {
    Scene s(kRoom, withPixels());
    WaterTankController& c = controllerOf(s);
    auto markerRed = [&] {
        const auto p = s.canvas().readFrame().at(540, 440);
        return p.r > 200 && p.g < 60 && p.b < 60;
    };
    s.run(2);
    EXPECT_TRUE(markerRed());
    c.jar_closed = 0;
    s.run(1);
    EXPECT_FALSE(markerRed());
}

}  // namespace
}  // namespace regolith::testing
