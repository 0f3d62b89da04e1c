// Crystals on their pins, the explosion rule, and the obstacles held by weld pairs.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/render/effects.h"
#include "game/level_test_helpers.h"
#include "mechanisms/mechanism_types.h"

namespace regolith::testing {
namespace {

using mechanisms::Crystal;

Crystal* firstCrystal(Scene& s, const runtime::TypeRef& type) {
    return s.room().first<Crystal>(type);
}

TEST(Crystals, APinBreaksOnlyStrictlyAboveFifty) {
    EXPECT_FALSE(mechanisms::crystalPinBreaks(50.0));
    EXPECT_FALSE(mechanisms::crystalPinBreaks(-50.0));
    EXPECT_TRUE(mechanisms::crystalPinBreaks(50.5));
    EXPECT_TRUE(mechanisms::crystalPinBreaks(-50.5));
}

// Its own weight does not break the pin; a hard pull does, in the frame it comes, and for good.
TEST(Crystals, AHangingCrystalHoldsItsWeightAndFallsWhenPulledHard) {
    // A crystal of our own, high in the open sky of a room whose minus crystals hang, so that the
    // level's layout does not matter.
    Scene s("room_space_robot_12");
    auto* crystal = dynamic_cast<Crystal*>(s.room().create(mechanisms::kCrystalMinusType, 400, 150));
    s.run(120);
    ASSERT_FALSE(crystal->j1.empty());
    const runtime::Entity* pin = s.room().find(crystal->ip4);
    ASSERT_NE(pin, nullptr);
    EXPECT_TRUE(pin->visible);
    EXPECT_FLOAT_EQ(pin->x, 400.0f - 5.0f);
    EXPECT_FLOAT_EQ(pin->y, 150.0f - 32.0f);
    EXPECT_NEAR(std::hypot(crystal->x - pin->x, crystal->y - pin->y), 32.4f, 1.0f) << "still on its pin";

    s.room().world().applyForce(crystal->body(), {0.0f, 500.0f}, {crystal->x, crystal->y});
    s.run(2);  // the pull's step, then the test that reads it
    EXPECT_TRUE(crystal->j1.empty());
    s.run(60);
    EXPECT_GT(crystal->y, 150.0f + 40.0f) << "it fell";
}

TEST(Crystals, OutsideItsPinRoomsACrystalIsFreeFromTheStart) {
    Scene s("room_space_robot_14");
    auto* crystal = dynamic_cast<Crystal*>(s.room().create(mechanisms::kCrystalMinusType, 300, 300));
    EXPECT_TRUE(crystal->j1.empty());
    EXPECT_EQ(s.room().count(mechanisms::kPin4Type), 0);
    s.run(60);
    EXPECT_GT(crystal->y, 310.0f);
}

struct Blast {
    float x, y;
    Rgb colour;
};

void expectBlasts(Scene& s, const std::vector<Blast>& want) {
    const auto& running = s.game().effects().running();
    ASSERT_EQ(running.size(), want.size());
    for (std::size_t i = 0; i < want.size(); ++i) {
        EXPECT_EQ(running[i].color.r, want[i].colour.r) << i;
        EXPECT_EQ(running[i].color.g, want[i].colour.g) << i;
        EXPECT_EQ(running[i].color.b, want[i].colour.b) << i;
        EXPECT_NEAR(running[i].x, want[i].x, 12.0f) << i;
        EXPECT_NEAR(running[i].y, want[i].y, 12.0f) << i;
        EXPECT_FLOAT_EQ(running[i].reach, render::Effects::reach(render::Effects::Size::Large));
    }
}

// The minus crystal dropped onto the plus crystal: red, blue and white blasts at the first of each,
// then both crystals and the asteroid are gone; an ice wall in the same room stays.
TEST(Crystals, TouchingCrystalsBlowUpTheAsteroidBeforeTheIceWall) {
    Scene s("room_space_robot_12");
    s.run(2);
    s.room().create(mechanisms::kIceWallType, 900, 400);
    Crystal* minus = firstCrystal(s, mechanisms::kCrystalMinusType);
    Crystal* plus = firstCrystal(s, mechanisms::kCrystalPlusType);
    const runtime::Entity* asteroid = s.room().first(mechanisms::kAsteroidType);
    const Blast white{asteroid->x, asteroid->y, {255, 255, 255}};
    s.room().world().destroyJoint(minus->j1.id());  // as if its pin had broken
    minus->j1.clear();
    minus->moveTo(plus->x, plus->y - 48.0f);
    s.game().effects().clear();
    // The blasts stand where the crystals were in the frame they met.
    Blast red{0, 0, {255, 0, 0}}, blue{0, 0, {0, 0, 255}};
    const bool met = s.runUntil(
        [&] {
            if (s.room().count(mechanisms::kAsteroidType) == 0) return true;
            red.x = plus->x, red.y = plus->y, blue.x = minus->x, blue.y = minus->y;
            return false;
        },
        240);
    ASSERT_TRUE(met);
    EXPECT_EQ(s.room().count(mechanisms::kCrystalPlusType), 0);
    EXPECT_EQ(s.room().count(mechanisms::kCrystalMinusType), 0);
    EXPECT_EQ(s.room().count(mechanisms::kIceWallType), 1);
    EXPECT_EQ(s.room().count(mechanisms::kPin4Type), 2) << "the pins stay";
    expectBlasts(s, {red, blue, white});
}

TEST(Crystals, WithThePlusCrystalGoneTheRuleStillTakesTheMinusCrystalAndTheTarget) {
    Scene s("room_space_robot_13");
    s.run(2);
    for (runtime::Entity* e : s.room().every(mechanisms::kCrystalPlusType)) e->destroy();
    s.run(1);
    const runtime::Entity* minus = s.room().first(mechanisms::kCrystalMinusType);
    const runtime::Entity* wall = s.room().first(mechanisms::kIceWallType);
    const Blast blue{minus->x, minus->y, {0, 0, 255}};
    const Blast white{wall->x, wall->y, {255, 255, 255}};
    s.game().effects().clear();
    mechanisms::runExplosionRule(s.room());
    expectBlasts(s, {blue, white});
    s.run(1);
    EXPECT_EQ(s.room().count(mechanisms::kCrystalMinusType), 0);
    EXPECT_EQ(s.room().count(mechanisms::kIceWallType), 0);
}

TEST(Crystals, TheRuleDoesNothingWithoutATarget) {
    Scene s("room_space_robot_14");
    s.room().create(mechanisms::kCrystalPlusType, 300, 300);
    s.room().create(mechanisms::kCrystalMinusType, 400, 300);
    s.game().effects().clear();
    mechanisms::runExplosionRule(s.room());
    EXPECT_TRUE(s.game().effects().empty());
    s.run(1);
    EXPECT_EQ(s.room().count(mechanisms::kCrystalPlusType), 1);
    EXPECT_EQ(s.room().count(mechanisms::kCrystalMinusType), 1);
}

// A weld pair holds the obstacle where it was placed, however it is loaded; only the special
// wall shows its pin.
TEST(PinnedObstacles, StayWhereTheyArePlacedAndShowOnlyTheSpecialWallsPin) {
    struct Case {
        const runtime::TypeRef* type;
        bool pinShown;
    };
    for (const Case c : {Case{&mechanisms::kIceWallType, false}, Case{&mechanisms::kRockLeafType, false},
                         Case{&mechanisms::kWallSpecialType, true}, Case{&mechanisms::kUnvWallType, false},
                         Case{&mechanisms::kSmallUnvWallType, false}}) {
        Scene s("room_space_robot_01");
        auto* wall = dynamic_cast<mechanisms::PinnedObstacle*>(s.room().create(*c.type, 600, 300));
        const runtime::Entity* pin = s.room().find(wall->i1);
        ASSERT_NE(pin, nullptr) << c.type->name();
        EXPECT_EQ(pin->visible, c.pinShown) << c.type->name();
        s.room().world().applyForce(wall->body(), {300.0f, 300.0f}, {wall->x + 30.0f, wall->y});
        s.run(90);
        EXPECT_NEAR(wall->x, 600.0f, 1.0f) << c.type->name();
        EXPECT_NEAR(wall->y, 300.0f, 1.0f) << c.type->name();
        EXPECT_NEAR(wall->rotation(), 0.0f, 0.5f) << c.type->name();
    }
}

TEST(PinnedObstacles, PicturesAreChosenByRoomAndStayPut) {
    struct Case {
        const char* room;
        const runtime::TypeRef* type;
        int frame;
    };
    for (const Case c : {Case{"room_space_robot_11", &mechanisms::kAsteroidType, 3},
                         Case{"room_space_robot_12", &mechanisms::kAsteroidType, 0},
                         Case{"room_space_robot_10", &mechanisms::kIceWallType, 3},
                         Case{"room_space_robot_13", &mechanisms::kIceWallType, 0},
                         Case{"room_space_robot_14", &mechanisms::kRockTreeType, 1},
                         Case{"room_space_robot_16", &mechanisms::kRockTreeType, 0},
                         Case{"room_space_robot_15", &mechanisms::kRockLeafType, 1}}) {
        Scene s(c.room);
        s.run(30);
        const runtime::Entity* e = s.room().first(*c.type);
        ASSERT_NE(e, nullptr) << c.room << " " << c.type->name();
        EXPECT_EQ(e->frame(), c.frame) << c.room << " " << c.type->name();
    }
}

}  // namespace
}  // namespace regolith::testing
