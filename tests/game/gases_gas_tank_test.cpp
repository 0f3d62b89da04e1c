// The gas tank, and what every particle gas room must do: the gas shot into the tank stays inside
// it while the gate is shut and spreads into the left region once it opens, and no particle of any
// gas room ever gets out of the room's walls or into the light square.
#include <gtest/gtest.h>

#include <cmath>
#include <ostream>

#include "core/tank/tank_count_scene.h"
#include "game/support/scene.h"
#include "game/support/tank_shape.h"
#include "gases/particle_gas/gas_tank_controller.h"
#include "gases/particle_gas/light_square_controller.h"

namespace regolith::gases {
namespace {

using testing::Scene;

GasTankController& controllerOf(Scene& s) {
    return *s.room().first<GasTankController>("obj_gas_tank_cntrl");
}

// The scenes' own particles: each controller keeps their ids in pid.
const std::vector<int>& emitted(Scene& s) {
    if (auto* c = s.room().first<core::TankScene>("obj_gas_tank_cntrl")) return c->pid;
    if (auto* c = s.room().first<core::TankScene>("obj_light_square_cntrl")) return c->pid;
    return s.room().first<core::TankScene>("obj_external_force_gas_cntrl")->pid;
}

TEST(GasTank, FirstSnapshotShowsZeroAndTheGateMarkerGoesAtFrameSevenHundred) {
    Scene s("room_gas_tank", testing::withPixels());
    GasTankController& c = controllerOf(s);
    auto markerRed = [&] {
        const auto p = s.canvas().readFrame().at(540, 440);
        return p.r > 200 && p.g < 60 && p.b < 60;
    };
    s.run(1);
    EXPECT_EQ(c.cnt_average, 0);
    EXPECT_EQ(c.cnt_average1, 0);
    EXPECT_EQ(c.cnt1, 1) << "the first particle starts in the right region";
    s.run(698);
    EXPECT_EQ(c.jar_closed, 1);
    EXPECT_TRUE(markerRed());
    s.run(1);
    EXPECT_EQ(c.jar_closed, 0);
    EXPECT_FALSE(markerRed());
}

// At 1000 px/s, the gas bounces about inside the tank until the gate opens, the snapshots show the
// counts of 50 frames before at most, and then it reaches the left region.
TEST(GasTank, GasStaysInTheTankUntilTheGateOpensThenReachesTheLeftRegion) {
    Scene s("room_gas_tank");
    GasTankController& c = controllerOf(s);
    const runtime::Entity& holder = *s.room().first("obj_tank_holder");
    const auto tank = testing::tankInside(core::TankLowerWall::Gas, {holder.x, holder.y});
    int lastCnt1 = 0;
    for (long frame = 1; frame < 700; ++frame) {
        s.run(1);
        for (int id : c.pid) {
            const fluid::ParticleState p = s.room().particles().particle(id);
            ASSERT_TRUE(testing::insidePolygon(tank, p.x, p.y))
                << "particle " << id << " at (" << p.x << ", " << p.y << ") on frame " << frame;
        }
        ASSERT_EQ(c.cnt, 0);
        if (frame % 50 == 1) {
            ASSERT_EQ(c.cnt_average1, lastCnt1) << "frame " << frame;
        }
        lastCnt1 = c.cnt1;
    }
    EXPECT_EQ(c.iCnt, 201);
    EXPECT_GT(c.cnt1, 20) << "the gas fills the tank, the right region with it";
    EXPECT_TRUE(s.runUntil([&] { return c.cnt > 0; }, 600)) << "gas reaches the left region";
    s.run(600);
    EXPECT_GT(c.cnt, 5);
}

struct RoomCase {
    const char* room;
    float floorTop;  // the top of the bench the room stands on
    friend void PrintTo(const RoomCase& c, std::ostream* out) { *out << c.room; }
};

class GasRoom : public ::testing::TestWithParam<RoomCase> {};

// Checked every 100 frames through the stream, the spreading and the settling.
TEST_P(GasRoom, NoParticleLeavesTheRoomsWallsOrGetsIntoTheSquareInThreeThousandFrames) {
    Scene s(GetParam().room);
    constexpr float kWallInside = 16.0f;
    // A particle may touch the light square's faces, where the room has one, but never get inside.
    const runtime::Entity* square = s.room().first("obj_light_square");
    constexpr float kInsideSquare = LightSquareController::kHalfSide - 4.0f;
    for (long frame = 100; frame <= 3000; frame += 100) {
        s.run(100);
        const std::vector<int>& pid = emitted(s);
        ASSERT_FALSE(pid.empty());
        for (int id : pid) {
            ASSERT_TRUE(s.room().particles().exists(id));
            const fluid::ParticleState p = s.room().particles().particle(id);
            const bool inRoom = p.x > kWallInside && p.x < 1024.0f - kWallInside && p.y > kWallInside &&
                                p.y < GetParam().floorTop;
            const bool inSquare = square != nullptr && std::fabs(p.x - square->x) < kInsideSquare &&
                                  std::fabs(p.y - square->y) < kInsideSquare;
            ASSERT_TRUE(inRoom && !inSquare)
                << "particle " << id << " at (" << p.x << ", " << p.y << ") on frame " << frame;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Rooms, GasRoom,
                         ::testing::Values(RoomCase{"room_gas_tank", 535.0f},
                                           RoomCase{"room_light_square", 752.0f},
                                           RoomCase{"room_light_square2", 752.0f}),
                         [](const ::testing::TestParamInfo<RoomCase>& info) {
                             return std::string(info.param.room);
                         });

}  // namespace
}  // namespace regolith::gases
