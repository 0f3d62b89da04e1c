// The lab lifts with their vessels: the liquid lab's flask raised and tipped into the collection
// area, and the bowl raised along its speed profile and rocked. The water must stay in each vessel
// while it is carried, and leave it only through its mouth.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <numeric>
#include <optional>
#include <set>
#include <tuple>

#include "engine/runtime/room.h"
#include "game/liquids_carried_vessel.h"
#include "game/support/scene.h"
#include "liquids/flask/liquid_lab_controller.h"
#include "liquids/lift/aqua_controller.h"
#include "liquids/lift/lift_controller.h"

namespace regolith::testing {
namespace {

using liquids::AquaController;
using liquids::BowlLiftController;
using liquids::FlaskLiftController;
using liquids::LiquidLabController;

// The flask's two outlines joined across the bottom and across the mouth, in the holder's
// coordinates.
CarriedVessel flask() {
    return CarriedVessel({{74, 0},
                          {74, 66},
                          {4, 205},
                          {0, 218},
                          {1, 227},
                          {9, 237},
                          {35, 247},
                          {72, 248},
                          {139, 252},
                          {178, 245},
                          {208, 235},
                          {215, 224},
                          {215, 212},
                          {141, 67},
                          {141, 1}},
                         {141, 1}, {74, 0});
}

CarriedVessel bowl() {
    return CarriedVessel({{44, 16},   {29, 30},   {15, 48},   {8, 67},    {2, 90},    {0, 109},   {0, 128},
                          {4, 152},   {11, 166},  {19, 182},  {38, 204},  {55, 216},  {72, 225},  {186, 218},
                          {205, 208}, {220, 195}, {231, 179}, {237, 167}, {243, 152}, {249, 115}, {248, 97},
                          {244, 80},  {238, 61},  {229, 44},  {218, 30},  {204, 18}},
                         {204, 18}, {44, 16});
}

bool redAt(Scene& s, int x, float y) {
    const auto p = s.canvas().readFrame().at(x, static_cast<int>(std::lround(y)));
    return p.r > 200 && p.g < 80 && p.b < 80;
}

TEST(BowlLiftProfile, SpeedIsTheTopmostBandBelowThePlatform) {
    const std::pair<float, std::optional<float>> table[] = {{760, std::nullopt},
                                                            {697, std::nullopt},
                                                            {696.5f, 3},
                                                            {639, 3},
                                                            {638.5f, 4},
                                                            {581, 4},
                                                            {580.5f, 5},
                                                            {523, 5},
                                                            {522.5f, 4},
                                                            {465, 4},
                                                            {464.5f, 3},
                                                            {407, 3},
                                                            {406.5f, 2},
                                                            {355, 2},
                                                            {100, 2}};
    for (const auto& [y, speed] : table) EXPECT_EQ(liquids::bowlLiftSpeedAt(y), speed) << "y = " << y;
}

TEST(LiquidLab, CollectionAreaLeavesOutItsEdges) {
    const std::tuple<float, float, bool> table[] = {
        {700, 600, true},  {620.5f, 551, true}, {829.5f, 760, true}, {620, 600, false},
        {830, 600, false}, {700, 550, false},   {700, 549, false},   {600, 700, false}};
    for (const auto& [x, y, in] : table)
        EXPECT_EQ(liquids::inCollectionArea(x, y), in) << "(" << x << ", " << y << ")";
}

struct FlaskOnLift {
    Scene scene{"room_liquid_lab"};
    LiquidLabController& lab = *scene.room().first<LiquidLabController>("obj_liquid_lab_cntrl");
    FlaskLiftController& lift = *scene.room().first<FlaskLiftController>("obj_lift_cntrl");
    runtime::Entity& holder = *scene.room().first("obj_flask_holder");
    CarriedVessel vessel = flask();
    std::set<int> seenInArea;

    // One frame, watching every particle for leaks and noting those that reached the area.
    void step() {
        scene.run(1);
        const fluid::ParticleSystem& particles = scene.room().particles();
        vessel.watch(holder, particles, lab.pid);
        for (int id : lab.pid) {
            const fluid::ParticleState p = particles.particle(id);
            if (liquids::inCollectionArea(p.x, p.y)) seenInArea.insert(id);
        }
    }
    void runTo(long frame) {
        while (scene.room().frame() < frame) step();
    }
    int inside() { return vessel.countInside(holder, scene.room().particles(), lab.pid); }
};

// Raised 400 pixels with its water from frame 150, tipped from frame 500 to the hinge's -100 degree
// limit, the flask pours more than half of its 151 particles into the collection area by frame 4000.
TEST(FlaskLift, RaisesTheFlaskWithItsWaterThenTipsItOutIntoTheCollectionArea) {
    FlaskOnLift s;
    const float startY = s.holder.y;
    s.runTo(150);
    EXPECT_NEAR(s.holder.y, startY, 1.0f) << "waits for the lift start";
    s.runTo(499);
    EXPECT_NEAR(startY - s.holder.y, liquids::kLiftTravel, 2.0f);
    EXPECT_NEAR(s.holder.rotation(), 0.0f, 1.0f);
    EXPECT_EQ(s.lab.iCnt, 151);
    EXPECT_GE(s.inside(), 140) << "the water rose with the flask";
    EXPECT_EQ(s.scene.room().count("obj_pin2"), 1);

    s.runTo(1200);
    ASSERT_FALSE(s.lift.jrev1.empty());
    EXPECT_NEAR(s.scene.room().world().jointAngle(s.lift.jrev1.id()), -100.0f, 1.0f);
    EXPECT_NEAR(s.holder.rotation(), 100.0f, 1.0f) << "tipped clockwise, towards the area";
    s.runTo(4000);
    EXPECT_GT(s.lab.cnt, 151 / 2);
    EXPECT_EQ(s.lab.cnt, static_cast<int>(s.seenInArea.size())) << "each particle counted once";
    EXPECT_EQ(s.vessel.leaks(), 0) << "no water passed through the glass";
}

// On the bench, the flask simply fills: nothing reaches the collection area, nothing leaks.
TEST(LiquidLab, FlaskAloneFillsAndHoldsItsWater) {
    Scene s("room_liquid_lab_flask");
    auto& lab = *s.room().first<LiquidLabController>("obj_liquid_lab_cntrl");
    runtime::Entity& holder = *s.room().first("obj_flask_holder");
    EXPECT_EQ(lab.base_part_count, 0);
    CarriedVessel vessel = flask();
    for (int f = 0; f < 900; ++f) {
        s.run(1);
        vessel.watch(holder, s.room().particles(), lab.pid);
    }
    EXPECT_EQ(lab.iCnt, 151);
    EXPECT_GE(vessel.countInside(holder, s.room().particles(), lab.pid), 145);
    EXPECT_EQ(vessel.leaks(), 0);
    EXPECT_EQ(lab.cnt, 0);
    EXPECT_NEAR(holder.rotation(), 0.0f, 1.0f) << "stands on its foot";
}

// The level line comes with the 150th particle, while one more is still to pour.
TEST(LiquidLab, LevelLineAppearsInTheFrameWhenTheCountReachesOneHundredFifty) {
    Scene s("room_liquid_lab_flask", withPixels());
    auto& lab = *s.room().first<LiquidLabController>("obj_liquid_lab_cntrl");
    s.run(10);
    lab.iCnt = 147;  // skip most of the pour
    ASSERT_TRUE(s.runUntil([&] { return lab.iCnt == 149; }, 10));
    EXPECT_FALSE(redAt(s, 600, lab.py_min));
    ASSERT_TRUE(s.runUntil([&] { return lab.iCnt == 150; }, 10));
    EXPECT_TRUE(redAt(s, 600, lab.py_min));
    ASSERT_TRUE(s.runUntil([&] { return lab.iCnt == 151; }, 10)) << "one more after the 150th";
}

TEST(AquaController, LevelLineAppearsInTheFrameWhenTheCountReachesTwoHundred) {
    Scene s("room_lift_bowl", withPixels());
    auto& aqua = *s.room().first<AquaController>("obj_aqua_cntrl");
    s.run(10);
    aqua.iCnt = 197;
    ASSERT_TRUE(s.runUntil([&] { return aqua.iCnt == 199; }, 10));
    EXPECT_FALSE(redAt(s, 700, aqua.py_min));
    ASSERT_TRUE(s.runUntil([&] { return aqua.iCnt == 200; }, 10));
    EXPECT_TRUE(redAt(s, 700, aqua.py_min));
    ASSERT_TRUE(s.runUntil([&] { return aqua.iCnt == 201; }, 10)) << "one more after the 200th";
}

// The bowl fills, waits for frame 800, rises along the height profile (the platform's own speed
// follows each band's motor speed), notices the top once, and rocks to the hinge's -45 degree limit
// and back toward +45.
TEST(BowlLift, RisesBandByBandThenRocksTheBowlBothWays) {
    Scene s("room_lift_bowl");
    auto& aqua = *s.room().first<AquaController>("obj_aqua_cntrl");
    auto& lift = *s.room().first<BowlLiftController>("obj_lift_cntrl_aqua");
    runtime::Entity& holder = *s.room().first("obj_bowl_holder");
    CarriedVessel vessel = bowl();
    auto watch = [&] { vessel.watch(holder, s.room().particles(), aqua.pid); };

    for (long f = s.room().frame(); f < 799; ++f) {
        s.run(1);
        watch();
    }
    EXPECT_EQ(aqua.iCnt, 201);
    EXPECT_NEAR(lift.platformY(), 755.0f, 1.0f) << "waits for the lift start";
    EXPECT_EQ(lift.start_up, 0);
    EXPECT_GE(vessel.countInside(holder, s.room().particles(), aqua.pid), 190);

    // Rise speed in each band, sampled away from the band's edges where the motor changes speed.
    std::map<float, std::vector<float>> risePerBand;  // motor speed -> pixels per frame
    float lastY = lift.platformY();
    while (!lift.jprism1.empty() && s.room().frame() < 2400) {
        s.run(1);
        watch();
        const float y = lift.platformY();
        const float fromBandEdge = std::fmod(755.0f - y, 58.0f);
        if (lift.start_up == 1 && fromBandEdge > 15.0f && fromBandEdge < 50.0f && y > 360.0f)
            risePerBand[lift.motor_speed].push_back(lastY - y);
        lastY = y;
    }
    ASSERT_TRUE(lift.jprism1.empty()) << "the lift reached the top";
    EXPECT_EQ(lift.one_time_only_start, 1);
    for (float speed : {2.0f, 3.0f, 4.0f, 5.0f}) {
        ASSERT_TRUE(risePerBand.contains(speed)) << speed;
        const std::vector<float>& rise = risePerBand[speed];
        const float mean = std::accumulate(rise.begin(), rise.end(), 0.0f) / static_cast<float>(rise.size());
        EXPECT_NEAR(mean, speed * 10.0f / 60.0f, 0.1f * speed * 10.0f / 60.0f) << "band of speed " << speed;
    }
    EXPECT_GE(vessel.countInside(holder, s.room().particles(), aqua.pid), 190)
        << "the water rose with the bowl";

    float lowest = 0.0f, latest = 0.0f;
    while (s.room().frame() < 3400) {
        s.run(1);
        watch();
        ASSERT_FALSE(lift.jrev1.empty());
        latest = s.room().world().jointAngle(lift.jrev1.id());
        lowest = std::min(lowest, latest);
    }
    EXPECT_EQ(s.room().count("obj_pin2"), 1) << "the top was noticed once";
    EXPECT_NEAR(lowest, -45.0f, 1.0f);
    EXPECT_GT(latest, 20.0f) << "on its way back toward +45";
    EXPECT_EQ(vessel.leaks(), 0) << "no water passed through the glass";
}

}  // namespace
}  // namespace regolith::testing
