// The facts that level rooms keep in their map properties: every room holds the values of the
// game's tables, and a room that lacks one, or holds a bad one, stops the game at start.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <ostream>

#include "engine/content/content_error.h"
#include "game/support/scene.h"
#include "game_types.h"
#include "level/flow/rover_start.h"
#include "mechanisms/mechanism_types.h"
#include "rover/luno_model.h"
#include "shapes/drawing/drawing_bands.h"

namespace regolith::testing {
namespace {

// Checks the room maps from two sides: that they hold the values written out here, and that a
// broken one stops the start. The first two tests open one scene on the title room and read the
// maps of levels 1 to 21 through it, comparing them with the rows of expectedFacts() and with
// short level lists. For the other side, EditedContent builds a temporary content folder with one
// map edited, startError() starts a game on it, and the parameterized test looks in the returned
// message for the room's file and the property. The folder lives as long as its EditedContent
// object, so startError() must run before that goes.
struct LevelFacts {
    int level;
    physics::Vec2 fromLeft, fromRight;
    shapes::Band band;                       // both bands
    // Set for levels 20 and 21 alone; where it is empty, the test also expects the room's borders
    // to be drawn.
    std::optional<shapes::PathRoles> paths;  // ceiling, floor, island top, island bottom
    bool wheelsBreak;
    std::optional<float> wheelDensity;  // only where the rover drives on damaged wheels
};

// Gives all 21 levels the common values first and then overwrites the exceptions, so a level not
// named below keeps them. Level 9, for example, ends with both starts at y = 325 and the band 0 to
// 400, while its paths and wheel density stay empty.
std::vector<LevelFacts> expectedFacts() {
    std::vector<LevelFacts> rows;
    // The rows are complete before at() hands out references into the vector; a push_back after
    // that could move them.
    for (int level = 1; level <= 21; ++level)
        rows.push_back({level, {0, 525}, {1024, 525}, {0, 600}, std::nullopt, level == 5, std::nullopt});
    // Level 1 is row 0. The index is not checked, so a level outside 1 to 21 would read past the
    // rows.
    auto at = [&](int level) -> LevelFacts& { return rows[static_cast<std::size_t>(level - 1)]; };
    const auto starts = [&](std::initializer_list<int> levels, physics::Vec2 left, physics::Vec2 right) {
        for (int level : levels) at(level).fromLeft = left, at(level).fromRight = right;
    };
    // Only the left start is special here, 120 in from the edge; the right one repeats the common
    // value because starts() sets both.
    starts({5}, {120, 525}, {1024, 525});
    starts({7, 9, 18, 19}, {0, 325}, {1024, 325});
    starts({10}, {0, 325}, {1024, 550});
    starts({11}, {0, 485}, {1024, 525});
    starts({12, 13, 14, 15, 16}, {0, 560}, {1024, 560});
    starts({20}, {0, 485}, {1024, 200});
    starts({21}, {0, 270}, {1024, 250});
    // Levels 7 and 19 share the start height of 9 and 18 but not this band: they keep 0 to 600.
    for (int level : {9, 10, 18}) at(level).band = {0, 400};
    for (int level : {12, 13, 14, 15, 16}) at(level).band = {90, 640};
    at(5).wheelDensity = 0.23f;
    at(20).paths = shapes::PathRoles{6, 12, 13, 14};
    at(21).paths = shapes::PathRoles{8, 9, 10, 11};
    return rows;
}

TEST(LevelRoomFacts, EveryLevelRoomHoldsTheValuesOfTheTables) {
    Scene s("room_title");
    for (const LevelFacts& want : expectedFacts()) {
        // The maps are read without entering their rooms, so one scene serves all the levels.
        const content::RoomMap& map = s.game().roomMap(want.level);
        SCOPED_TRACE(map.name);
        const physics::Vec2 left = level::roverStart(map, level::EntrySide::Left);
        const physics::Vec2 right = level::roverStart(map, level::EntrySide::Right);
        EXPECT_EQ(left.x, want.fromLeft.x);
        EXPECT_EQ(left.y, want.fromLeft.y);
        EXPECT_EQ(right.x, want.fromRight.x);
        EXPECT_EQ(right.y, want.fromRight.y);

        const shapes::RoomBands bands = shapes::bandsForRoom(map, s.game().paths());
        // A row has a single band because both bands of a room must equal it.
        for (const shapes::Band& band : {bands.band1, bands.band2}) {
            EXPECT_EQ(band.lower, want.band.lower);
            EXPECT_EQ(band.upper, want.band.upper);
        }
        EXPECT_EQ(bands.paths.has_value(), want.paths.has_value());
        EXPECT_EQ(bands.bordersDrawn, !want.paths.has_value());
        // Whether both sides have paths was compared above; this guard only keeps a mismatch from
        // reading an empty optional.
        if (bands.paths && want.paths) {
            EXPECT_EQ(bands.paths->ceiling, want.paths->ceiling);
            EXPECT_EQ(bands.paths->floor, want.paths->floor);
            EXPECT_EQ(bands.paths->islandTop, want.paths->islandTop);
            EXPECT_EQ(bands.paths->islandBottom, want.paths->islandBottom);
        }
        EXPECT_EQ(rover::wheelsBreakIn(map), want.wheelsBreak);
        // Compares presence as well as value: level 5 must give 0.23, and a density in any other
        // level fails.
        EXPECT_EQ(rover::wheelDensityIn(map), want.wheelDensity);
    }
}

// The mechanisms' facts by room: where the crane's buttons stand, which crystals hang from pins,
// and which picture the asteroid, the ice wall, the rock tree and the rock leaves show.
TEST(LevelRoomFacts, EveryLevelRoomHoldsTheMechanismTables) {
    Scene s("room_title");
    // Turns a list of levels into the expected flag, so each check also proves the fact absent
    // from the levels not listed.
    const auto in = [](int level, std::initializer_list<int> levels) {
        return std::find(levels.begin(), levels.end(), level) != levels.end();
    };
    for (int level = 1; level <= 21; ++level) {
        const content::RoomMap& map = s.game().roomMap(level);
        SCOPED_TRACE(map.name);
        EXPECT_EQ(mechanisms::craneButtonsLeft(map), in(level, {7, 18, 19}));
        EXPECT_EQ(mechanisms::crystalsHangIn(map, mechanisms::kPlusCrystal), in(level, {12}));
        EXPECT_EQ(mechanisms::crystalsHangIn(map, mechanisms::kMinusCrystal), in(level, {12, 13, 16}));
        EXPECT_EQ(mechanisms::chosenFrame(map, mechanisms::kAsteroidPicture), in(level, {11}) ? 3 : 0);
        // The ice wall's picture choice is put together from its property name and its frames; the
        // rock leaves below do the same. Level 10 must give frame 3, the others 0.
        EXPECT_EQ(
            mechanisms::chosenFrame(map, {mechanisms::kIceWall.frameProperty, mechanisms::kIceWall.frames}),
            in(level, {10}) ? 3 : 0);
        EXPECT_EQ(mechanisms::chosenFrame(map, mechanisms::kRockTreePicture), in(level, {14}) ? 1 : 0);
        EXPECT_EQ(
            mechanisms::chosenFrame(map, {mechanisms::kRockLeaf.frameProperty, mechanisms::kRockLeaf.frames}),
            in(level, {14, 15, 16}) ? 1 : 0);
    }
}

// A copy of the game's content in which one room map's text is edited.
class EditedContent {
  public:
    // Edits the first match of `find` only, which must equal the map's text to the character,
    // spaces included. An empty `replace` deletes the match.
    EditedContent(const std::string& room, const std::string& find, const std::string& replace)
        : dir_(makeTempDir("regolith-content")) {
        const std::filesystem::path source = std::filesystem::path(REGOLITH_SOURCE_DIR) / "content";
        // Everything but the rooms is linked instead of copied. A linked rooms folder would send
        // the edit below through to the source tree.
        for (const auto& entry : std::filesystem::directory_iterator(source))
            if (entry.path().filename() != "rooms")
                std::filesystem::create_symlink(entry.path(), dir_ / entry.path().filename());
        std::filesystem::copy(source / "rooms", dir_ / "rooms");
        const std::filesystem::path file = dir_ / "rooms" / (room + ".tmj");
        std::ifstream in(file);
        const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        std::string edited = text;
        const std::size_t at = edited.find(find);
        // Does not end the test: the map stays as it was, and this message explains why the later
        // checks fail.
        EXPECT_NE(at, std::string::npos) << "the edit found nothing to change";
        if (at != std::string::npos) edited.replace(at, find.size(), replace);
        // The unnamed stream closes at the end of this statement, so the text is on disk before a
        // game reads it.
        std::ofstream(file) << edited;
    }
    // Removes the links themselves, not the content they point to.
    ~EditedContent() { std::filesystem::remove_all(dir_); }

    // Starts a game on the content and returns what stopped it, or "" when nothing did.
    std::string startError() const {
        // Declared before the game, so that the canvas the game is given outlives it.
        render::Display display(true, true, "room facts test");
        const app::GameHooks hooks = gameHooks();
        runtime::TypeRegistry types;
        hooks.registerTypes(types);
        runtime::GameOptions options;
        options.contentDir = dir_;
        // Settings go to the temporary folder too, which keeps the test away from a player's own.
        options.settingsDir = dir_;
        options.checkRoom = hooks.checkRoom;
        try {
            // The game is built but runs no frame, so the error has to come out of the
            // constructor. Exceptions of other types are not caught here and fail the test.
            runtime::Game game(options, std::move(types), hooks.makeState(), display.canvas());
        } catch (const content::ContentError& e) {
            return e.what();
        }
        return "";
    }

  private:
    std::filesystem::path dir_;
};

// One edit and the property its error must name. `name` becomes part of the test's name, so it
// must be unique and hold only letters, digits and underscores.
struct BadFact {
    const char* name;
    const char* room;
    const char* find;  // text of the map
    const char* replace;
    const char* property;
    // GoogleTest prints the case by its name through this, not as raw bytes.
    friend void PrintTo(const BadFact& c, std::ostream* out) { *out << c.name; }
};

class BadRoomFact : public ::testing::TestWithParam<BadFact> {};

TEST_P(BadRoomFact, StopsTheGameAtStartNamingTheRoomFileAndTheProperty) {
    const BadFact& bad = GetParam();
    const EditedContent content(bad.room, bad.find, bad.replace);
    const std::string error = content.startError();
    EXPECT_THAT(error, ::testing::HasSubstr(std::string(bad.room) + ".tmj"));
    // The quotes matter for short names: a bare path would also match inside 'band_paths'.
    EXPECT_THAT(error, ::testing::HasSubstr(std::string("'") + bad.property + "'"));
}

// The edits leave valid JSON, so that the fact is at fault and not the syntax: a deleted property
// takes its leading comma along, and the \n in the raw string of hint_of_two_lines reaches the
// file as a JSON escape, not as a line break. Some values are wrong only beside another:
// band_y_min1 = 500 is upside down because level 9's band ends at 400.
INSTANTIATE_TEST_SUITE_P(
    Rooms, BadRoomFact,
    ::testing::Values(
        BadFact{"missing_start", "room_space_robot_07",
                R"(, {"name": "rover_left_y", "type": "float", "value": 325})", "", "rover_left_y"},
        BadFact{"start_beyond_the_exit", "room_space_robot_03",
                R"("rover_right_x", "type": "float", "value": 1024)",
                R"("rover_right_x", "type": "float", "value": 1200)", "rover_right_x"},
        BadFact{"band_off_the_field", "room_space_robot_12", R"("band_y_max", "type": "float", "value": 640)",
                R"("band_y_max", "type": "float", "value": 2000)", "band_y_max"},
        BadFact{"band_upside_down", "room_space_robot_09", R"("band_y_min1", "type": "float", "value": 0)",
                R"("band_y_min1", "type": "float", "value": 500)", "band_y_min1"},
        BadFact{"band_path_that_does_not_exist", "room_space_robot_21", R"("8,9,10,11")", R"("8,9,10,99")",
                "band_paths"},
        BadFact{"band_paths_not_four", "room_space_robot_20", R"("6,12,13,14")", R"("6,12")", "band_paths"},
        BadFact{"missing_wheels_break", "room_space_robot_05",
                R"(, {"name": "wheels_break", "type": "bool", "value": true})", "", "wheels_break"},
        BadFact{"weightless_wheels", "room_space_robot_05",
                R"("rover_wheel_density", "type": "float", "value": 0.23)",
                R"("rover_wheel_density", "type": "float", "value": 0)", "rover_wheel_density"},
        BadFact{"rope_flag_not_a_flag", "room_roap_first",
                R"("pins_hang_ropes", "type": "bool", "value": true)",
                R"("pins_hang_ropes", "type": "int", "value": 1)", "pins_hang_ropes"},
        BadFact{"asteroid_frame_past_the_pictures", "room_space_robot_11",
                R"("asteroid_frame", "type": "int", "value": 3)",
                R"("asteroid_frame", "type": "int", "value": 7)", "asteroid_frame"},
        BadFact{"crystal_pin_flag_not_a_flag", "room_space_robot_13",
                R"("crystal_minus_hangs", "type": "bool", "value": true)",
                R"("crystal_minus_hangs", "type": "int", "value": 1)", "crystal_minus_hangs"},
        BadFact{"pool_path_that_does_not_exist", "room_space_robot_20",
                R"({"name": "path", "type": "int", "value": 201})",
                R"({"name": "path", "type": "int", "value": 299})", "path"},
        BadFact{"terrain_fill_unknown", "room_space_robot_04", R"("name": "fill", "type": "string", "value": "ground")",
                R"("name": "fill", "type": "string", "value": "cheese")", "fill"},
        BadFact{"hint_without_text", "room_space_robot_01", R"("name": "text", "type": "string", "value": "Hold)",
                R"("name": "words", "type": "string", "value": "Hold)", "text"},
        BadFact{"hint_of_two_lines", "room_space_robot_02", R"(across: tap)", R"(across:\ntap)", "text"},
        BadFact{"hint_longer_than_a_line", "room_space_robot_03", R"("value": "Too tall for the wheels: )",
                R"("value": "Too tall for the wheels, too steep for the rover, too high to jump from the plain: )",
                "text"}),
    [](const ::testing::TestParamInfo<BadFact>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace regolith::testing
