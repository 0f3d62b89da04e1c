// The liquid box: walls put up by the plank, and the wall swap for walls with a hole.
#include <gtest/gtest.h>

#include <string>

#include "engine/runtime/room.h"
#include "game/level_test_helpers.h"
#include "game/liquids_clicks.h"
#include "game/support/scene.h"
#include "liquids/archimedes/liquid_box.h"
#include "liquids/archimedes/water_surface_controller.h"

namespace regolith::testing {
namespace {

using liquids::LiquidBoxBase;

TEST(LiquidBox, PlankPutsUpTwoUprightWallsLockedToIt) {
    Scene s("room_archimedes");
    const auto* box = s.room().first<LiquidBoxBase>("obj_liquid_box_base");
    ASSERT_NE(box, nullptr);
    const runtime::Entity* left = s.room().find(box->i1);
    const runtime::Entity* right = s.room().find(box->i2);
    ASSERT_NE(left, nullptr);
    ASSERT_NE(right, nullptr);
    // Plank 512 x 20, walls 508 long: each wall overlaps the plank's end by 10 and stands on its bottom.
    EXPECT_FLOAT_EQ(left->x, box->x - 256);
    EXPECT_FLOAT_EQ(right->x, box->x + 256);
    EXPECT_FLOAT_EQ(left->y, box->y - 244);
    EXPECT_FLOAT_EQ(left->rotation(), 90);
    EXPECT_FLOAT_EQ(right->rotation(), 90);
    EXPECT_TRUE(s.room().world().jointExists(box->jpr1.id()));
    EXPECT_TRUE(s.room().world().jointExists(box->jpr2.id()));
    EXPECT_TRUE(left->isA("obj_liquid_wall_const"));
}

// No room places it yet; a scene that does gets two hole walls, one above the other, that move as one.
TEST(LiquidBox, HoleControllerPutsUpTwoHoleWallsLockedToEachOther) {
    Scene s("room_archimedes");
    const int jointsBefore = countJoints(s.room().world());
    s.room().create("obj_hole_cntrl", 833, 470);
    const std::vector<runtime::Entity*> lower = s.room().every("obj_water_hole2");
    const std::vector<runtime::Entity*> upper = s.room().every("obj_water_hole1");
    ASSERT_EQ(lower.size(), 1u);
    ASSERT_EQ(upper.size(), 1u);
    EXPECT_FLOAT_EQ(lower[0]->x, 833);
    EXPECT_FLOAT_EQ(lower[0]->y, 540);
    EXPECT_FLOAT_EQ(upper[0]->y, 405);
    EXPECT_FLOAT_EQ(lower[0]->rotation(), 90);
    EXPECT_FLOAT_EQ(upper[0]->rotation(), 90);
    EXPECT_EQ(countJoints(s.room().world()), jointsBefore + 1);
}

TEST(LiquidBox, EachWallIsSwappedForAHoleWallOnce) {
    Scene s("room_archimedes");
    const auto* box = s.room().first<LiquidBoxBase>("obj_liquid_box_base");
    const runtime::Entity* right = s.room().find(box->i2);
    const float rx = right->x, ry = right->y;
    const float lx = s.room().find(box->i1)->x, ly = s.room().find(box->i1)->y;
    // A press low on the right wall, then again at the same place, now on the hole wall.
    s.run(30, clickAt(5, rx, ry + 200) + clickAt(10, rx, ry + 200));
    EXPECT_EQ(s.room().find(box->i2), nullptr);
    ASSERT_EQ(s.room().count("obj_water_hole2"), 1);
    const runtime::Entity* hole = s.room().first("obj_water_hole2");
    EXPECT_FLOAT_EQ(hole->x, rx);
    EXPECT_FLOAT_EQ(hole->y, ry + 254);
    EXPECT_FLOAT_EQ(hole->rotation(), 90);
    EXPECT_EQ(s.room().count("obj_water_hole1"), 0);
    EXPECT_EQ(s.room().count("obj_liquid_box_parts"), 1);

    s.run(10, clickAt(35, lx, ly));
    EXPECT_EQ(s.room().count("obj_water_hole1"), 1);
    EXPECT_EQ(s.room().count("obj_liquid_box_parts"), 0);
}

TEST(LiquidBox, WaterRunsOutThroughTheHole) {
    Scene s("room_archimedes");
    const auto* box = s.room().first<LiquidBoxBase>("obj_liquid_box_base");
    const runtime::Entity* right = s.room().find(box->i2);
    s.run(400, clickAt(5, right->x, right->y));
    int outside = 0;
    for (int id : s.room().first<liquids::WaterSurfaceController>("obj_water_cntrl_surface")->pid.ids())
        if (s.room().particles().particle(id).x > box->x + 266) ++outside;
    EXPECT_GT(outside, 20);
}

}  // namespace
}  // namespace regolith::testing
