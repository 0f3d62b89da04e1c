// Communicating vessels: the pour, the lanes, their readouts and level lines, and the water
// finding one level in every vessel.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "engine/runtime/room.h"
#include "game/support/scene.h"
#include "liquids/vessels/connect_vessels_controller.h"

namespace regolith::testing {
namespace {

using liquids::ConnectVesselsController;

constexpr const char* kRoom = "room_connect_vessels";

ConnectVesselsController& controllerOf(Scene& s) {
    return *s.room().first<ConnectVesselsController>("obj_connect_vesles_cntrl");
}

TEST(Vessels, LanesAreOpenRangesOfRoomX) {
    const std::pair<float, int> table[] = {{-50, 0},    {319.9f, 0}, {320, -1}, {320.1f, 1},
                                           {519.9f, 1}, {520, -1},   {600, 2},  {760, -1},
                                           {929.9f, 3}, {930, -1},   {1000, -1}};
    for (const auto& [x, lane] : table) EXPECT_EQ(liquids::vesselLane(x), lane) << "x = " << x;
}

TEST(Vessels, OutlinesAreBoundToTheHolder) {
    Scene s(kRoom);
    const core::Globals& g = s.globals();
    const std::array<std::int32_t, 5> binds{g.fixture_bind.value(), g.fixture_bind1.value(),
                                            g.fixture_bind2.value(), g.fixture_bind3.value(),
                                            g.fixture_bind4.value()};
    for (std::int32_t id : binds) EXPECT_GE(id, 0);
    EXPECT_EQ(std::set<std::int32_t>(binds.begin(), binds.end()).size(), 5u);
}

TEST(Vessels, ReadoutsStartAtOneThousandThenFollowTheFirstParticle) {
    Scene s(kRoom);
    ConnectVesselsController& c = controllerOf(s);
    EXPECT_EQ(c.iCnt, 0);
    EXPECT_EQ(c.py_min, (std::array<float, 4>{1000, 1000, 1000, 1000}));
    s.run(1);
    ASSERT_EQ(c.iCnt, 1);
    const float firstY = s.room().particles().particle(c.pid[0]).y;
    EXPECT_EQ(c.py_min, (std::array<float, 4>{firstY, firstY, firstY, firstY}));
    EXPECT_TRUE(s.drew("1"));
}

TEST(Vessels, PoursEightHundredAndOneParticlesOnePerFrame) {
    Scene s(kRoom);
    ConnectVesselsController& c = controllerOf(s);
    for (long frame : {1L, 2L, 400L, 800L, 801L}) {
        s.run(frame - s.room().frame());
        EXPECT_EQ(c.iCnt, frame);
        EXPECT_EQ(s.room().particles().count(), frame);
    }
    s.run(60);
    EXPECT_EQ(c.iCnt, 801);
    EXPECT_EQ(s.room().particles().count(), 801);
    EXPECT_TRUE(s.drew("801"));
}

// The level lines come with the 800th particle, while one more is still to pour.
TEST(Vessels, LevelLinesAppearInTheFrameWhenTheCountReachesEightHundred) {
    Scene s(kRoom, withPixels());
    ConnectVesselsController& c = controllerOf(s);
    s.run(10);
    c.iCnt = 798;  // skip most of the pour
    auto lineOfLaneThree = [&] {
        const auto p = s.canvas().readFrame().at(850, static_cast<int>(c.py_min[3]));
        return p.r > 200 && p.g > 200 && p.b > 200;
    };
    s.run(1);
    EXPECT_EQ(c.iCnt, 799);
    EXPECT_FALSE(lineOfLaneThree());
    s.run(1);
    EXPECT_EQ(c.iCnt, 800);
    EXPECT_TRUE(lineOfLaneThree());
    s.run(2);
    EXPECT_EQ(c.iCnt, 801) << "one more after the 800th";
}

// The pour lasts 801 frames and sends a surge into the far, narrow vessel; the surge drains back
// through the channels under the troughs over some twenty seconds more.
TEST(Vessels, WaterSettlesAtOneLevelInEveryVessel) {
    Scene s(kRoom);
    s.run(2400);
    ConnectVesselsController& c = controllerOf(s);
    std::array<int, 4> inLane{};
    for (int id : c.pid) {
        const int lane = liquids::vesselLane(s.room().particles().particle(id).x);
        if (lane >= 0) ++inLane[static_cast<std::size_t>(lane)];
    }
    for (int n : inLane) EXPECT_GT(n, 20) << "every vessel holds water";
    const auto [low, high] = std::minmax_element(c.py_min.begin(), c.py_min.end());
    EXPECT_LE(*high - *low, 2 * 16.0f)
        << c.py_min[0] << " " << c.py_min[1] << " " << c.py_min[2] << " " << c.py_min[3];
}

}  // namespace
}  // namespace regolith::testing
