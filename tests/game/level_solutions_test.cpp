// Every level can be finished, and not by holding Right alone: each level's reference solution, a
// script a player could follow, replayed from the start of its room, opens the next room by the
// frame of its last line.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "game/level_test_helpers.h"

namespace regolith::testing {
namespace {

constexpr int kLevels = 21;
constexpr long kHoldFrames = 3000;

std::string levelRoom(int level) {
    char name[32];
    std::snprintf(name, sizeof name, "room_space_robot_%02d", level);
    return name;
}

std::filesystem::path solutionFile(int level) {
    return std::filesystem::path(REGOLITH_SOURCE_DIR) / "tests/levels/solutions" /
           (levelRoom(level) + ".input");
}

std::vector<int> everyLevel() {
    std::vector<int> levels;
    for (int level = 1; level <= kLevels; ++level) levels.push_back(level);
    return levels;
}

std::string readFile(const std::filesystem::path& file) {
    std::ifstream in(file);
    return {std::istreambuf_iterator<char>(in), {}};
}

// The frame of the script's last line: by then the rover must be out.
long lastFrame(const std::string& script) {
    long last = 0;
    std::istringstream lines(script);
    std::string line;
    while (std::getline(lines, line)) {
        line = line.substr(0, line.find('#'));
        long frame = 0;
        if (std::istringstream(line) >> frame) last = std::max(last, frame);
    }
    return last;
}

std::string levelName(const ::testing::TestParamInfo<int>& info) {
    return "level_" + std::to_string(info.param);
}

class LevelSolution : public ::testing::TestWithParam<int> {};

TEST_P(LevelSolution, ReplayedFromTheRoomsStartOpensTheNextRoom) {
    const int level = GetParam();
    ASSERT_TRUE(std::filesystem::exists(solutionFile(level))) << "every level keeps a reference solution";
    const std::string script = readFile(solutionFile(level));
    const long frames = lastFrame(script);
    ASSERT_GT(frames, 0) << solutionFile(level) << " has no input line";
    const std::string next = level == kLevels ? "room_last" : levelRoom(level + 1);
    Scene s(levelRoom(level));
    // Its frames count from the room's first frame, as with --room and --input; it stops once the
    // rover is out, as a player would.
    s.runScriptUntil(script, [&] { return s.room().name() != levelRoom(level); }, frames);
    EXPECT_EQ(s.room().name(), next) << "by frame " << frames << " of " << solutionFile(level).filename()
                                     << (roverOf(s) ? ", the rover at x = " + std::to_string(roverOf(s)->x) +
                                                          ", y = " + std::to_string(roverOf(s)->y)
                                                    : std::string());
}

INSTANTIATE_TEST_SUITE_P(Levels, LevelSolution, ::testing::ValuesIn(everyLevel()), levelName);

class DesignedLevel : public ::testing::TestWithParam<int> {};

// From level 2 on, the way across needs the level's idea; the rover, driven blindly, stays on the
// terrain in the room.
TEST_P(DesignedLevel, HoldingRightAloneDoesNotCrossIt) {
    const std::string room = levelRoom(GetParam());
    Scene s(room);
    s.run(4);
    pressOn(s, "obj_Right");
    for (long frame = 0; frame < kHoldFrames && s.room().name() == room; ++frame) s.run(1);
    ASSERT_EQ(s.room().name(), room) << "holding Right crossed it";
    ASSERT_NE(roverOf(s), nullptr);
    EXPECT_LT(roverOf(s)->y, 768.0f) << "the rover fell out of the room";
}

std::vector<int> designedLevels() {
    std::vector<int> levels = everyLevel();
    levels.erase(levels.begin());  // the first level teaches driving: Right alone crosses it
    return levels;
}

INSTANTIATE_TEST_SUITE_P(Levels, DesignedLevel, ::testing::ValuesIn(designedLevels()), levelName);

// A level is its placed things: terrain, obstacles, mechanisms, where they stand and what they hold.
// Two rooms that place the same are one level copied.
std::string layoutOf(const content::RoomMap& map) {
    std::vector<std::string> placed;
    for (const content::PlacedEntity& e : map.entities)
        placed.push_back(e.type + " " + std::to_string(e.x) + " " + std::to_string(e.y) + " " +
                         std::to_string(e.rotation) + " " + e.properties.dump());
    std::sort(placed.begin(), placed.end());
    std::string layout;
    for (const std::string& line : placed) layout += line + "\n";
    return layout;
}

TEST(DesignedLevels, NoTwoShareALayout) {
    Scene s("room_title");
    for (int a = 1; a <= kLevels; ++a)
        for (int b = a + 1; b <= kLevels; ++b)
            EXPECT_NE(layoutOf(s.game().roomMap(a)), layoutOf(s.game().roomMap(b)))
                << levelRoom(a) << " and " << levelRoom(b) << " place the same things at the same places";
}

// The first level teaches: holding Right crosses it either way, a drawn plank only makes it easier.
TEST(FirstLevel, HoldingRightOrLeftCrossesIt) {
    for (int side : {0, 1}) {
        Scene s(levelRoom(1));
        s.globals().luno_start_end = side;
        s.run(2);
        pressOn(s, side == 0 ? "obj_Right" : "obj_Left");
        s.runUntil([&] { return s.room().name() != levelRoom(1); }, 12 * 60);
        EXPECT_EQ(s.room().name(), side == 0 ? levelRoom(2) : "room_title") << "side " << side;
    }
}

}  // namespace
}  // namespace regolith::testing
