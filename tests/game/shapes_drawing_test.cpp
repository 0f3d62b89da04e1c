// Drawing a shape point by point in the level rooms: the bands, the spacing, the crossing test.
#include <gtest/gtest.h>

#include <ostream>

#include "core/globals.h"
#include "engine/render/canvas.h"
#include "engine/runtime/assets.h"
#include "game/level_test_helpers.h"
#include "shapes/drawing/any_fixture_cntrl.h"
#include "shapes/drawing/crossing_test.h"
#include "shapes/drawing/drawing_bands.h"

namespace regolith::testing {
namespace {

// Clicks points into level rooms and checks which of them the drawing controller takes and what
// spoils the shape. A press has to lie inside a band, away from controls and more than 10 pixels
// from the last point; a segment that meets an obstacle then sets disable_phy_fixture. Results are
// mostly read from the scene's shared globals, with max_cnt as the number of points. The
// controller is found through the id in fixture_100, and the lookup gives null if that entity is
// absent or of another type. The DrawingBands tests compute bands directly, without any press.
shapes::AnyFixtureCntrl* drawing(Scene& s) {
    return dynamic_cast<shapes::AnyFixtureCntrl*>(s.room().find(s.globals().fixture_100));
}

// No frame is run, so these are the values the room has as soon as it is built.
TEST(ShapeDrawing, PlacerMakesTheControllerAtSeventySeventyAndResetsTheShapeVariables) {
    Scene s("room_space_robot_01");
    ASSERT_NE(drawing(s), nullptr);
    EXPECT_EQ(drawing(s)->x, 70.0f);
    EXPECT_EQ(drawing(s)->y, 70.0f);
    EXPECT_EQ(s.globals().max_cnt, 0);
    EXPECT_EQ(s.globals().fixture_done, 0);
    EXPECT_EQ(s.globals().disable_draw, 0);
    EXPECT_EQ(s.globals().disable_phy_fixture, 0);
    EXPECT_EQ(drawing(s)->y_min, 0);
    EXPECT_EQ(drawing(s)->y_max, 600);
}

TEST(ShapeDrawing, FirstPressMakesPinAndAnchorAndLaterPressesNeedMoreThanTenPixels) {
    Scene s("room_space_robot_01");
    s.run(2);
    clickAt(s, 300, 300);
    EXPECT_EQ(s.globals().max_cnt, 1);
    EXPECT_EQ(s.room().count("obj_phy_point"), 1);
    // The shape has one obj_point as its anchor but one obj_phy_point for each point taken: after
    // two points the counts are 1 and 2.
    ASSERT_EQ(s.room().count("obj_point"), 1);
    EXPECT_EQ(s.room().first("obj_point")->x, 300.0f);
    EXPECT_TRUE(s.room().first("obj_point")->frozen());
    EXPECT_FALSE(s.room().first("obj_point")->visible);
    const runtime::Entity* pin = s.room().find(s.globals().inst_id[1]);
    ASSERT_NE(pin, nullptr);
    EXPECT_EQ(pin->typeName(), "obj_phy_point");
    EXPECT_TRUE(pin->frozen());

    // 6 across and 8 down give sqrt(36 + 64) = 10, which is refused because the limit is strict.
    // The distance is recorded in coord_delta even so.
    clickAt(s, 306, 308);  // exactly 10 away
    EXPECT_EQ(s.globals().max_cnt, 1);
    EXPECT_DOUBLE_EQ(drawing(s)->coord_delta, 10.0);
    // The distance runs from the last point taken, not from the refused press: (306, 308) is only
    // about 9.4 away and would have refused this one too.
    clickAt(s, 311, 300);  // 11 away
    EXPECT_EQ(s.globals().max_cnt, 2);
    EXPECT_EQ(s.room().count("obj_phy_point"), 2);
    EXPECT_EQ(s.room().count("obj_point"), 1);
    EXPECT_NE(s.globals().inst_id[2], 0);
    // point_x counts from 0 while inst_id counts from 1, so the second point is at point_x[1] and
    // inst_id[2].
    EXPECT_EQ(drawing(s)->points.point_x[1], 311.0);
}

// One press at x = 400 and whether it should add a point. PrintTo is a friend so that the test
// framework finds it by argument type and prints the case in words.
struct BandCase {
    const char* room;
    float y;
    bool accepted;
    friend void PrintTo(const BandCase& c, std::ostream* out) {
        *out << c.room << " y " << c.y << (c.accepted ? " taken" : " refused");
    }
};

class BandAcceptance : public ::testing::TestWithParam<BandCase> {};

// The press is the first in its scene, so no earlier point or segment can be the reason for a
// refusal.
TEST_P(BandAcceptance, PressAddsAPointOnlyStrictlyInsideTheBand) {
    Scene s(GetParam().room);
    s.run(2);
    clickAt(s, 400, GetParam().y);
    EXPECT_EQ(s.globals().max_cnt, GetParam().accepted ? 1 : 0) << GetParam().room << " y = " << GetParam().y;
}

// The pairs sit on either side of a border: 599 is taken and 600 refused in room 01, so the border
// itself is outside.
INSTANTIATE_TEST_SUITE_P(
    Rooms, BandAcceptance,
    ::testing::Values(BandCase{"room_space_robot_01", 599, true}, BandCase{"room_space_robot_01", 600, false},
                      BandCase{"room_space_robot_01", 640, false},
                      BandCase{"room_space_robot_09", 450, false}, BandCase{"room_space_robot_09", 399, true},
                      BandCase{"room_space_robot_18", 400, false}, BandCase{"room_space_robot_12", 80, false},
                      BandCase{"room_space_robot_12", 90, false}, BandCase{"room_space_robot_12", 620, true},
                      BandCase{"room_space_robot_16", 639, true}),
    [](const ::testing::TestParamInfo<BandCase>& info) {
        // Drops "room_" and adds the height, giving for example space_robot_01_y599. Rooms repeat
        // in the list, so the room alone would not be a unique name.
        return std::string(info.param.room).substr(5) + "_y" + std::to_string(static_cast<int>(info.param.y));
    });

TEST(ShapeDrawing, PressesOnControlsAddNoPointEvenInsideABand) {
    Scene s("room_space_robot_01");
    s.run(2);
    // A control placed inside the band: the press is the control's alone.
    s.room().create("obj_phy_fixture_destroy", 500, 300);
    clickAt(s, 500, 300);
    EXPECT_EQ(s.globals().max_cnt, 0);
    clickAt(s, 172, 708);  // the Right button, below the band
    EXPECT_EQ(s.globals().max_cnt, 0);
    // A free spot at the same height is taken, which shows that the control, not the band, refused
    // the first press.
    clickAt(s, 560, 300);
    EXPECT_EQ(s.globals().max_cnt, 1);
}

TEST(ShapeDrawing, AFullListTakesNoMorePoints) {
    Scene s("room_space_robot_01");
    s.run(2);
    std::string script;
    // Five presses more than the list can hold.
    for (int i = 0; i < 105; ++i) {
        // Neighbours differ by 9 in x and 7 in y, about 11.4 pixels, so the spacing rule refuses
        // none of the first 100. Press 100 starts a new row at (20, 120), far from the last point
        // at (911, 107), which leaves the full list as the reason for its refusal.
        const int x = 20 + 9 * (i % 100), y = 100 + 20 * (i / 100) + (i % 2) * 7;
        script += inFrames(s, 1 + 2 * i, "press " + std::to_string(x) + " " + std::to_string(y));
        script += inFrames(s, 2 + 2 * i, "release");
    }
    // Press i falls in frame 1 + 2i and its release in the next, so the last release is in frame
    // 210 and 212 frames cover the script.
    s.run(212, script);
    EXPECT_EQ(s.globals().max_cnt, 100);
    EXPECT_EQ(s.room().count("obj_phy_point"), 100);
    EXPECT_NE(s.globals().inst_id[100], 0);
}

TEST(ShapeDrawing, ASegmentAcrossTheRoverSpoilsTheShapeForGood) {
    Scene s("room_space_robot_01");
    s.run(2);
    clickAt(s, 20, 420);
    clickAt(s, 200, 420);
    // The first segment passes clear of the rover, so the next one alone is to blame for what
    // follows.
    EXPECT_EQ(s.globals().disable_phy_fixture, 0);
    EXPECT_EQ(s.globals().obj_cross2, core::kNoEntity);
    clickAt(s, 20, 560);  // down through the hull
    EXPECT_EQ(s.globals().disable_phy_fixture, 1);
    EXPECT_EQ(s.globals().obj_cross2, roverOf(s)->id());
    EXPECT_EQ(s.globals().max_cnt, 3) << "the points stay";
    clickAt(s, 300, 200);
    EXPECT_EQ(s.globals().max_cnt, 4) << "a spoilt shape still takes points";
    clickAt(s, 448, 712);  // start: refused
    // Start is pressed after one more point was taken, so a later point does not lift the
    // spoiling.
    EXPECT_EQ(s.globals().fixture_done, 0);
    EXPECT_TRUE(s.room().first("obj_point")->frozen());
}

// The test meets every listed obstacle type by its sprite, whether or not it is visible.
TEST(ShapeDrawing, EachObstacleTypeSpoilsTheShapeThroughItsOwnResultVariable) {
    // Walks the game's own table, so a type added there is tested here too. The result member is a
    // pointer to a field of the globals, which .* reads below.
    for (const shapes::ObstacleType& obstacle : shapes::kObstacleTypes) {
        const std::string& type = obstacle.type->name();
        if (type == "obj_luno_model" || type == "obj_luno_wheel1") continue;  // the rover test
        if (type == "obj_pin3") continue;                                     // another family's pin
        // A fresh scene for each type, because a shape once spoilt stays so and would hide an
        // obstacle that was missed.
        Scene s("room_space_robot_01");
        runtime::Entity* e = s.room().create(type, 600, 300);
        e->freeze();
        ASSERT_NE(e->sprite(), nullptr) << type;
        // The sprite's top is at y - originY, and half its height leads to the middle: with y 300,
        // an origin of 16 and a height of 40 that is 304. The segment from 520 to 680 at this
        // height runs through the sprite.
        const float middle = e->y - e->sprite()->originY + e->sprite()->height / 2;
        s.run(2);
        clickAt(s, 520, middle);
        clickAt(s, 680, middle);
        EXPECT_EQ(s.globals().disable_phy_fixture, 1) << type;
        EXPECT_EQ(s.globals().*obstacle.result, e->id()) << type;
    }
}

TEST(ShapeDrawing, AnObstacleMovingIntoADrawnSegmentSpoilsIt) {
    Scene s("room_space_robot_01");
    s.run(2);
    clickAt(s, 500, 200);
    clickAt(s, 700, 200);
    EXPECT_EQ(s.globals().disable_phy_fixture, 0);
    runtime::Entity* rock = s.room().create("obj_big_rock", 600, 400);
    // No press follows the move, so the crossing test has to look at segments already drawn as
    // well as new ones.
    rock->moveTo(600, 200);
    s.run(1);
    EXPECT_EQ(s.globals().disable_phy_fixture, 1);
    EXPECT_EQ(s.globals().obj_cross, rock->id());
}

TEST(ShapeDrawing, DrawsYellowPointsSegmentsAndDashedBandBorders) {
    Scene s("room_space_robot_01", withPixels());
    s.run(2);
    clickAt(s, 300, 300);
    clickAt(s, 400, 250);
    const render::Pixels frame = s.canvas().readFrame();
    auto rgb = [&](int x, int y) { return frame.at(x, y); };
    // (350, 275) is the midpoint of the segment from (300, 300) to (400, 250). The other two
    // pixels lie on the band border at y = 600, one in a dash and one between dashes.
    const render::Rgba point = rgb(300, 300), segment = rgb(350, 275), dash = rgb(10, 600),
                       gap = rgb(30, 600);
    EXPECT_EQ(point.r, 255);
    EXPECT_EQ(point.g, 255);
    EXPECT_LT(point.b, 40);
    EXPECT_EQ(segment.r, 255);
    EXPECT_EQ(segment.g, 255);
    EXPECT_EQ(dash.r, 255);
    EXPECT_EQ(dash.g, 255);
    EXPECT_FALSE(gap.r == 255 && gap.g == 255 && gap.b < 40) << "dashes have gaps";
}

TEST(DrawingBands, TableByRoom) {
    Scene s("room_title");
    // Bands come from a room's map and the path assets, so one scene in the title room can ask for
    // any room without entering it.
    const auto bandsForRoom = [&](const std::string& room) {
        return shapes::bandsForRoom(s.game().roomMap(s.game().roomIndex(room)), s.game().paths());
    };
    const shapes::RoomBands cave = bandsForRoom("room_space_robot_21");
    EXPECT_FALSE(cave.bordersDrawn);
    ASSERT_TRUE(cave.paths.has_value());
    EXPECT_EQ(cave.paths->ceiling, 8);
    EXPECT_EQ(cave.paths->islandBottom, 11);
    EXPECT_EQ(cave.band1.upper, 600) << "until the first press";
    EXPECT_EQ(bandsForRoom("room_space_robot_20").paths->floor, 12);
    EXPECT_EQ(bandsForRoom("room_space_robot_10").band1.upper, 400);
    EXPECT_EQ(bandsForRoom("room_space_robot_13").band2.lower, 90);
    EXPECT_TRUE(bandsForRoom("room_space_robot_13").bordersDrawn);
    EXPECT_EQ(bandsForRoom("room_space_robot_17").band1.upper, 600);
}

TEST(DrawingBands, PathBandsTakeTheFirstPointRightOfThePointer) {
    // y grows downward, so lower is the smaller y and the upper edge on the screen. The third and
    // fourth paths end at x = 120, well before the first two.
    const content::PathAssets paths{{1, {{0, 100}, {100, 110}, {200, 120}}},
                                    {2, {{0, 500}, {100, 510}, {200, 520}}},
                                    {3, {{80, 250}, {120, 240}}},
                                    {4, {{80, 250}, {120, 330}}}};
    const shapes::PathRoles roles{1, 2, 3, 4};
    const shapes::PathBands left = shapes::bandsFromPaths(paths, roles, 50);
    // Right of x = 50 the paths give y 110, 510, 250 and 250, so one band runs from 110 to 250 and
    // the other from 250 to 510.
    EXPECT_EQ(left.found[0].x, 100);
    EXPECT_EQ(left.band1.lower, 110);
    EXPECT_EQ(left.band1.upper, 250);
    EXPECT_EQ(left.band2.lower, 250);
    EXPECT_EQ(left.band2.upper, 510);
    const shapes::PathBands past = shapes::bandsFromPaths(paths, roles, 150);
    // At x = 150 the two short paths have no point left and give 0. The first band then reaches
    // all the way from 120 to 520.
    EXPECT_EQ(past.found[2].y, 0);
    EXPECT_EQ(past.band1.lower, 120);
    EXPECT_EQ(past.band1.upper, 520);
    EXPECT_EQ(past.band2.upper, 520);
    const shapes::PathBands beyond = shapes::bandsFromPaths(paths, roles, 250);
    EXPECT_EQ(beyond.band1.upper, 0) << "no path point to the right: nothing is inside";
}

// In the cave of room 21 the bands follow its ceiling, floor and island paths.
TEST(ShapeDrawing, CaveRoomAcceptsAboveAndBelowTheIslandButNotOnIt) {
    Scene s("room_space_robot_21");
    s.run(2);
    const content::PathAssets& paths = s.game().paths();
    // The bands are computed from the room's own paths at the x of the clicks, so no heights are
    // written into the test.
    const shapes::PathBands at = shapes::bandsFromPaths(paths, {8, 9, 10, 11}, 520);
    ASSERT_GT(at.band1.upper, at.band1.lower);
    ASSERT_GT(at.band2.lower, at.band1.upper) << "the island lies between the bands";
    const float above = static_cast<float>((at.band1.lower + at.band1.upper) / 2);
    const float onIsland = static_cast<float>((at.band1.upper + at.band2.lower) / 2);
    const float below = static_cast<float>((at.band2.lower + at.band2.upper) / 2);
    // Pressed first, while the shape is empty, so neither spacing nor a segment can explain the
    // refusal.
    clickAt(s, 520, onIsland);
    EXPECT_EQ(s.globals().max_cnt, 0);
    clickAt(s, 520, above);
    EXPECT_EQ(s.globals().max_cnt, 1);
    // The segment between these two points runs straight through the island, yet the point is
    // taken: the bands judge the point, not the line leading to it.
    clickAt(s, 520, below);
    EXPECT_EQ(s.globals().max_cnt, 2);
    EXPECT_NE(drawing(s)->y_path2, 0.0);
    // Past the island one band runs from the ceiling to the floor.
    const shapes::PathBands open = shapes::bandsFromPaths(paths, {8, 9, 10, 11}, 900);
    EXPECT_EQ(open.band1.lower, open.band2.lower);
    clickAt(s, 900, static_cast<float>(open.band1.lower + 5));
    EXPECT_EQ(s.globals().max_cnt, 3);
    clickAt(s, 900, static_cast<float>(open.band1.lower - 5));
    EXPECT_EQ(s.globals().max_cnt, 3) << "above the ceiling";
}

}  // namespace
}  // namespace regolith::testing
