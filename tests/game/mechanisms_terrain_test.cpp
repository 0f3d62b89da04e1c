// Path terrain: the builders' strips and anchors, the border markers and the stone ring.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <numbers>
#include <string>
#include <vector>

#include "engine/content/content_error.h"
#include "game/level_test_helpers.h"
#include "mechanisms/mechanism_types.h"

namespace regolith::testing {
namespace {

using mechanisms::PathBuilder;

// A marker-laying builder made in a room without terrain of its own, built from `path`.
PathBuilder& builtFrom(Scene& s, const runtime::TypeRef& type, const std::vector<physics::Vec2>& path) {
    auto* builder = dynamic_cast<PathBuilder*>(s.room().create(type, 0, 0));
    builder->buildFrom(path);
    return *builder;
}

struct PathCase {
    const char* name;
    std::vector<physics::Vec2> path;
    int strips;
};

class BuilderPaths : public ::testing::TestWithParam<PathCase> {};

// Points on x = 0 or y = 0 are empty slots, so the strips on both sides of one are missing, and
// so are their markers; the builder makes its anchor whatever its path.
TEST_P(BuilderPaths, BuildStripsAndMarkersOnlyBetweenRealPoints) {
    Scene s("room_space_robot_01");
    PathBuilder& b = builtFrom(s, mechanisms::kPathForUndergroundType, GetParam().path);
    EXPECT_EQ(b.strips, GetParam().strips);
    EXPECT_EQ(s.room().count(mechanisms::kPathCollisionBorderType), GetParam().strips);
    ASSERT_EQ(s.room().count(mechanisms::kPin3Type), 1);
    const runtime::Entity* anchor = s.room().first(mechanisms::kPin3Type);
    EXPECT_EQ(anchor->id(), b.i1);
    EXPECT_FALSE(anchor->visible);
    EXPECT_FLOAT_EQ(anchor->x, 214.0f);
    EXPECT_FLOAT_EQ(anchor->y, 594.0f);
}

INSTANTIATE_TEST_SUITE_P(
    Terrain, BuilderPaths,
    ::testing::Values(PathCase{"no_points", {}, 0}, PathCase{"one_point", {{300, 300}}, 0},
                      PathCase{"three_points", {{100, 300}, {200, 320}, {300, 300}}, 2},
                      PathCase{"starts_on_the_left_edge", {{0, 300}, {100, 300}, {200, 300}}, 1},
                      PathCase{"a_point_on_y_0", {{100, 300}, {200, 0}, {300, 300}, {400, 300}}, 1},
                      PathCase{"a_point_on_x_0", {{100, 300}, {0, 350}, {100, 400}, {200, 400}}, 1}),
    [](const ::testing::TestParamInfo<PathCase>& info) { return std::string(info.param.name); });

TEST(Terrain, OnlyTheFirstHundredPointsOfAPathAreUsed) {
    Scene s("room_space_robot_01");
    std::vector<physics::Vec2> path;
    for (int i = 0; i < 130; ++i) path.push_back({10.0f + 5.0f * static_cast<float>(i), 300.0f});
    PathBuilder& b = builtFrom(s, mechanisms::kPathForUndergroundType, path);
    EXPECT_EQ(b.iN, 100);
    EXPECT_EQ(b.strips, 99);
}

// The half turn is 3.14, not pi, and the length comes from the deltas with a zero made 1.
TEST(Terrain, ALeftwardLevelMarkerTurnsByTheShortHalfTurn) {
    Scene s("room_space_robot_01");
    PathBuilder& b = builtFrom(s, mechanisms::kPathForUndergroundType, {{300, 300}, {250, 300}});
    const runtime::Entity* marker = s.room().find(b.ip);
    ASSERT_NE(marker, nullptr);
    EXPECT_NEAR(marker->imageAngle, 181.05f, 0.01f);
    EXPECT_NEAR(marker->xscale, std::sqrt(2501.0f) / 64.0f, 1e-5f);
    EXPECT_NEAR(b.k, 0.78, 0.005);
    EXPECT_FLOAT_EQ(marker->x, 300.0f);
    EXPECT_FLOAT_EQ(marker->y, 300.0f);
    EXPECT_FALSE(marker->visible);
}

TEST(Terrain, MarkerAnglesFollowTheStripsCase) {
    struct Case {
        physics::Vec2 to;
        double degrees;
    };
    const double theta = std::atan(20.0 / 50.0) * 180.0 / std::numbers::pi;
    const double halfTurn = 3.14 * 180.0 / std::numbers::pi;
    for (const Case c : {Case{{350, 280}, theta}, Case{{350, 320}, -theta},
                         Case{{250, 280}, halfTurn - theta}, Case{{250, 320}, halfTurn + theta}}) {
        Scene s("room_space_robot_01");
        PathBuilder& b = builtFrom(s, mechanisms::kPathForUndergroundType, {{300, 300}, c.to});
        EXPECT_NEAR(s.room().find(b.ip)->imageAngle, c.degrees, 0.01) << c.to.x << ", " << c.to.y;
    }
}

// Builders without markers leave the drawing free to cross their strips.
TEST(Terrain, TheDrawingMeetsBorderMarkersButNotBareStrips) {
    struct Case {
        const runtime::TypeRef* builder;
        int spoilt;
    };
    for (const Case c :
         {Case{&mechanisms::kPathForUndergroundType, 1}, Case{&mechanisms::kPathSmallHoleCntrlType, 0}}) {
        Scene s("room_space_robot_01");
        s.run(2);
        builtFrom(s, *c.builder, {{400, 300}, {700, 300}});
        clickAt(s, 550, 200);
        clickAt(s, 550, 400);  // down across the path
        EXPECT_EQ(s.globals().disable_phy_fixture, c.spoilt) << c.builder->name();
    }
}

// Every builder binds its strips to every anchor there is by then: with all the builders of one
// room at one anchor position, the terrain lies on its paths, and the rover rests on it.
TEST(Terrain, ARoomsTerrainCarriesTheRoverOnItsPath) {
    Scene s("room_space_robot_04");
    s.run(60);
    const rover::LunoModel* rover = roverOf(s);
    ASSERT_NE(rover, nullptr);
    EXPECT_LT(rover->y, 587.0f);
    EXPECT_GT(rover->y, 450.0f);
    for (const runtime::Entity* pin : s.room().every(mechanisms::kPin3Type)) {
        EXPECT_FLOAT_EQ(pin->x, 220.0f);
        EXPECT_FLOAT_EQ(pin->y, 404.0f);
    }
}

// Ground rock fills everything from its path down past the field's bottom, however the path
// dips and climbs, and nothing above the path but its rim.
TEST(Terrain, GroundRockFillsFromItsPathDownAndNothingAboveIt) {
    Scene s("room_space_robot_01", withPixels());
    s.run(2);
    const render::Pixels sky = s.canvas().readFrame();
    // Up and down in the open sky, high above the room's own ground.
    const std::vector<physics::Vec2> path{{200, 200}, {330, 150}, {460, 260},
                                          {600, 240}, {700, 120}, {860, 230}};
    auto* builder = dynamic_cast<PathBuilder*>(s.room().create(mechanisms::kPathSmallHoleCntrlType, 0, 0));
    s.run(2);  // past its own build, from a path asset this room lacks
    builder->buildFrom(path);
    s.run(1);
    const render::Pixels frame = s.canvas().readFrame();
    ASSERT_FALSE(frame.empty());
    // The rim lies on the strips beside the path, and reaches further up and down where it is steep.
    constexpr int kRimReach = 12;
    for (std::size_t i = 0; i + 1 < path.size(); ++i)
        for (float t : {0.25f, 0.5f, 0.75f}) {
            const int x = static_cast<int>(path[i].x + (path[i + 1].x - path[i].x) * t);
            const float pathY = path[i].y + (path[i + 1].y - path[i].y) * t;
            int unchanged = 0, sameAsSky = 0;
            for (int y = 0; y < static_cast<int>(pathY) - kRimReach; ++y)
                unchanged += frame.at(x, y) == sky.at(x, y);
            for (int y = static_cast<int>(pathY) + kRimReach; y < 560; ++y)
                sameAsSky += frame.at(x, y) == sky.at(x, y);
            EXPECT_EQ(unchanged, static_cast<int>(pathY) - kRimReach) << "above the path at x " << x;
            EXPECT_EQ(sameAsSky, 0) << "below the path at x " << x;
        }
}

// Room 10 stacks nine builders of one path on one spot. However many of them are hidden, the
// rock looks the same while one of them is shown, whether it is drawn first, last or between.
TEST(Terrain, StackedBuildersOfOnePathShowTheirRockWhileAnyOfThemIsShown) {
    Scene s("room_space_robot_10", withPixels());
    s.run(120);
    const std::vector<runtime::Entity*> builders = s.room().every(mechanisms::kPathTerrainType);
    ASSERT_EQ(builders.size(), 9u);
    // Right of the waiting rover, which still rocks on its springs.
    constexpr int kRightOfRover = 160;
    auto frameShowing = [&](const std::vector<std::size_t>& shown) {
        for (std::size_t i = 0; i < builders.size(); ++i)
            builders[i]->visible = std::find(shown.begin(), shown.end(), i) != shown.end();
        s.run(1);
        const render::Pixels frame = s.canvas().readFrame();
        std::vector<render::Rgba> part;
        for (int y = 0; y < frame.height; ++y)
            for (int x = kRightOfRover; x < frame.width; ++x) part.push_back(frame.at(x, y));
        return part;
    };
    const std::vector<std::size_t> all{0, 1, 2, 3, 4, 5, 6, 7, 8};
    const std::vector<render::Rgba> everyOne = frameShowing(all);
    ASSERT_FALSE(everyOne.empty());
    ASSERT_TRUE(frameShowing(all) == everyOne) << "the room must stand still for this comparison";
    for (const std::vector<std::size_t>& shown :
         std::vector<std::vector<std::size_t>>{{0}, {4}, {8}, {0, 8}, {1, 2, 3}})
        EXPECT_TRUE(frameShowing(shown) == everyOne)
            << "showing " << shown.size() << " from " << shown.front();
    EXPECT_FALSE(frameShowing({}) == everyOne) << "the rock is not drawn by anyone else";
}

TEST(Terrain, TheStoneRingClosesOnItself) {
    Scene s("room_space_robot_01");
    auto* ring = dynamic_cast<mechanisms::StoneFixtureCntrl*>(
        s.room().create(mechanisms::kStoneFixtureCntrlType, 0, 0));
    s.run(2);
    EXPECT_EQ(ring->strips, 14);
    EXPECT_DOUBLE_EQ(ring->result_y, 250.0);
    EXPECT_DOUBLE_EQ(ring->points.point_x[13], 605.0);
    EXPECT_DOUBLE_EQ(ring->points.point_y[13], 435.0);
    EXPECT_DOUBLE_EQ(ring->points.point_x[14], 600.0);
    EXPECT_DOUBLE_EQ(ring->points.point_y[14], 370.0);
    ASSERT_EQ(s.room().count(mechanisms::kBigRockHoleType), 1);
    EXPECT_TRUE(s.room().first(mechanisms::kBigRockHoleType)->visible);
}

// A level's own terrain: a copy of the content with one more path file and a placed builder of it.
class PlacedTerrain : public ::testing::Test {
  protected:
    void SetUp() override {
        content_ = makeTempDir("regolith-placed-terrain");
        const std::filesystem::path source(REGOLITH_SOURCE_DIR);
        std::filesystem::copy(source / "content", content_, std::filesystem::copy_options::recursive);
        // Room 02 as plain flat ground, whatever the level's own design, with a wall across it.
        std::filesystem::copy(source / "tests/game/data/plain_levels", content_ / "rooms",
                              std::filesystem::copy_options::overwrite_existing |
                                  std::filesystem::copy_options::recursive);
        // Path 990: far beyond the numbers the levels keep for their own (NN × 10 to NN × 10 + 9).
        writePaths("wall.tmj", 990, R"([{"x": 0, "y": 0}, {"x": 0, "y": -300}])");
    }
    void TearDown() override { std::filesystem::remove_all(content_); }

    void writePaths(const std::string& file, int index, const std::string& polyline) const {
        std::ofstream(content_ / "paths" / file)
            << R"({"layers": [{"type": "objectgroup", "objects": [{"name": "path_)" << index
            << R"(", "x": 600, "y": 590, "polyline": )" << polyline << "}]}]}";
    }
    // Places a builder in room 02 with the given custom properties (Tiled's JSON list).
    void placeBuilder(const std::string& properties) const {
        const std::filesystem::path file = content_ / "rooms" / "room_space_robot_02.tmj";
        std::ifstream in(file);
        std::string text((std::istreambuf_iterator<char>(in)), {});
        const std::string anchor = R"("type": "obj_lunar_ground")";
        const std::size_t at = text.find(anchor);
        ASSERT_NE(at, std::string::npos);
        text.insert(text.rfind('{', at),
                    R"({"id": 90, "name": "", "type": "obj_path_terrain", "x": 560, "y": 400, )"
                    R"("rotation": 0.0, "width": 0, "height": 0, "visible": true, "properties": )" +
                        properties + "},\n");
        std::ofstream(file) << text;
    }
    SceneOptions options() const {
        SceneOptions o;
        o.contentDir = content_;
        return o;
    }
    std::string startError() const {
        try {
            Scene s("room_space_robot_02", options());
        } catch (const content::ContentError& e) {
            return e.what();
        }
        return "";
    }
    std::filesystem::path content_;
};

TEST_F(PlacedTerrain, BuildsTheNamedPathAtItsPlaceAndTheRoverMeetsIt) {
    placeBuilder(
        R"([{"name": "path", "type": "int", "value": 990}, {"name": "fill", "type": "string", "value": "rock"}])");
    Scene s("room_space_robot_02", options());
    s.run(3);
    auto* builder = dynamic_cast<PathBuilder*>(s.room().first(mechanisms::kPathTerrainType));
    ASSERT_NE(builder, nullptr);
    EXPECT_EQ(builder->strips, 1);
    const runtime::Entity* anchor = s.room().find(builder->i1);
    ASSERT_NE(anchor, nullptr);
    EXPECT_FLOAT_EQ(anchor->x, 560.0f);
    EXPECT_FLOAT_EQ(anchor->y, 400.0f);
    pressOn(s, "obj_Right");
    s.run(600);
    ASSERT_NE(roverOf(s), nullptr);
    EXPECT_LT(roverOf(s)->x, 600.0f);
}

TEST_F(PlacedTerrain, ABadPathIsRefusedAtStartNamingTheFileAndTheProperty) {
    struct Case {
        const char* properties;
        const char* expected;
    };
    for (
        const Case& c :
        {Case{"[]", "property 'path' is missing"},
         Case{R"([{"name": "path", "type": "int", "value": 991}])", "names path 991, which does not exist"},
         Case{R"([{"name": "path", "type": "float", "value": 990.5}])", "must be a whole number"},
         Case{
             R"([{"name": "path", "type": "int", "value": 990}, {"name": "border_markers", "type": "string", "value": "yes"}])",
             "property 'border_markers' must be true or false"}}) {
        SetUp();
        placeBuilder(c.properties);
        const std::string error = startError();
        EXPECT_THAT(error,
                    ::testing::HasSubstr("room_space_robot_02.tmj: the obj_path_terrain at (560, 400)"));
        EXPECT_THAT(error, ::testing::HasSubstr(c.expected));
        TearDown();
    }
}

TEST_F(PlacedTerrain, APathNumberTwoFilesDefineStopsTheLoadNamingBoth) {
    writePaths("again.tmj", 990, R"([{"x": 0, "y": 0}, {"x": 10, "y": 0}])");
    const std::string error = startError();
    EXPECT_THAT(error, ::testing::HasSubstr("wall.tmj: path 990 is already defined in"));
    EXPECT_THAT(error, ::testing::HasSubstr("again.tmj"));
}

}  // namespace
}  // namespace regolith::testing
