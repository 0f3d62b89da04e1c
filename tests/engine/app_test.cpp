// The program's command-line contract, end to end on the fixture content.
#include "engine/app/app.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fstream>

#include "engine/support/test_game.h"

namespace regolith::app {
namespace {

const std::string kContent = std::string(REGOLITH_SOURCE_DIR) + "/tests/engine/data/content";

// Takes the place of a real game: every name is bound to the same Probe class, so the program runs
// without any game code.
GameHooks probeHooks() {
    GameHooks hooks;
    hooks.registerTypes = [](runtime::TypeRegistry& types) {
        for (const char* name :
             {"obj_recorder", "obj_parent", "obj_child", "obj_grandchild", "obj_square", "obj_ball"})
            types.registerClass<testing::Probe>(name);
    };
    hooks.makeState = [] { return std::make_unique<testing::ProbeState>(); };
    return hooks;
}

// Runs the whole program through app::run, with a scratch directory for each test that holds its
// settings, dumps, screenshots and input scripts.
class AppTest : public ::testing::Test {
  protected:
    void SetUp() override {
        dir_ =
            std::filesystem::temp_directory_path() /
            ("regolith-app-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        // A run that was killed never reached TearDown, so leftovers are cleared before the
        // directory is made.
        std::filesystem::remove_all(dir_);
        std::filesystem::create_directories(dir_);
    }
    void TearDown() override { std::filesystem::remove_all(dir_); }
    // Adds the shared arguments after the test's own; the list is taken by value so that it can
    // grow here.
    int run(std::vector<std::string> args) {
        args.insert(args.end(), {"--headless", "--content-dir", kContent, "--settings-dir", dir_.string()});
        return app::run(args, probeHooks());
    }
    // Needs an earlier run that was given --dump with this same path, since parsing a missing or
    // empty file throws.
    nlohmann::json readDump() const { return nlohmann::json::parse(std::ifstream(dir_ / "dump.json")); }
    std::filesystem::path dir_;
};

TEST_F(AppTest, FramesDumpAndScreenshot) {
    ASSERT_EQ(run({"--frames", "5", "--dump", (dir_ / "dump.json").string(), "--screenshot",
                   (dir_ / "s.png").string(), "--profile"}),
              0);
    const nlohmann::json dump = readDump();
    EXPECT_EQ(dump["frame"], 5);
    EXPECT_EQ(dump["room"], "room_a");
    EXPECT_EQ(dump["room_index"], 0);
    // Equal to `frame` because the run stays in its first room for all 5 frames.
    EXPECT_EQ(dump["room_frame"], 5);
    EXPECT_EQ(dump["particles"], 0);
    // An ASSERT, because the loop below indexes entity 0.
    ASSERT_EQ(dump["entities"].size(), 1u);
    for (const char* key : {"id", "type", "x", "y", "rotation", "image_index", "visible", "frozen", "depth"})
        EXPECT_TRUE(dump["entities"][0].contains(key)) << key;
    EXPECT_TRUE(dump["texts"].is_array());
    EXPECT_TRUE(dump["messages"].is_array());
    EXPECT_TRUE(dump["timing"].contains("frame"));
    EXPECT_TRUE(std::filesystem::file_size(dir_ / "s.png") > 0);
}

TEST_F(AppTest, StartsInTheRoomAskedFor) {
    ASSERT_EQ(
        run({"--frames", "1", "--room", "room_b", "--no-pixels", "--dump", (dir_ / "dump.json").string()}),
        0);
    // Both runs write the same dump.json, so this one is read before the next run replaces it.
    EXPECT_EQ(readDump()["room"], "room_b");
    ASSERT_EQ(
        run({"--frames", "1", "--room-index", "1", "--no-pixels", "--dump", (dir_ / "dump.json").string()}),
        0);
    EXPECT_EQ(readDump()["room_index"], 1);
}

TEST_F(AppTest, ExitCodesForBadInput) {
    // Code 2 covers mistakes in what the caller asked for: an unknown option, a room name or index
    // that cannot be found, a script line that cannot be read.
    EXPECT_EQ(run({"--bogus"}), 2);
    EXPECT_EQ(run({"--room", "room_nowhere", "--frames", "1", "--no-pixels"}), 2);
    EXPECT_EQ(run({"--room-index", "9", "--frames", "1", "--no-pixels"}), 2);
    // The first line is well formed, so it is `fly` on the second that gets the script refused.
    std::ofstream(dir_ / "in.txt") << "1 press 1 2\n2 fly\n";
    EXPECT_EQ(run({"--input", (dir_ / "in.txt").string(), "--frames", "1", "--no-pixels"}), 2);
    // Spelled out instead of using run(), which would append the real content directory. The
    // directory named here is never created, and content that cannot be loaded gives 1, not 2.
    std::vector<std::string> badContent{"--frames",       "1",
                                        "--no-pixels",    "--headless",
                                        "--content-dir",  (dir_ / "nothing").string(),
                                        "--settings-dir", dir_.string()};
    EXPECT_EQ(app::run(badContent, probeHooks()), 1);
}

// Out-of-range numbers stop the program before they reach physics: content with exit 1, an input
// script with exit 2, each message naming the file, the place and the value.
TEST_F(AppTest, OutOfRangeNumbersStopWithTheFileAndTheValue) {
    // The test overwrites a room file, so it works on a copy and leaves the source tree as it is.
    const std::filesystem::path content = dir_ / "content";
    std::filesystem::copy(kContent, content, std::filesystem::copy_options::recursive);
    // 3.5e38 is a legal JSON number and fits a double, but lies just beyond the largest float,
    // about 3.4028e38.
    std::ofstream(content / "rooms/room_a.tmj") << R"({"width": 1024, "height": 768,
      "layers": [{"type": "objectgroup", "objects": [{"type": "obj_ball", "x": 3.5e38, "y": 0}]}]})";
    ::testing::internal::CaptureStderr();
    EXPECT_EQ(app::run({"--headless", "--no-pixels", "--frames", "1", "--content-dir", content.string(),
                        "--settings-dir", dir_.string()},
                       probeHooks()),
              1);
    const std::string contentError = ::testing::internal::GetCapturedStderr();
    // The file says 3.5e38 and the message 3.5e+38: the value is printed from the parsed number,
    // not copied from the text.
    EXPECT_THAT(contentError,
                ::testing::HasSubstr("room_a.tmj: layers[0].objects[0].x: 3.5e+38 is out of range"));

    // The bad number stands on the second line, so `in.txt:2` shows that the message really counts
    // lines.
    std::ofstream(dir_ / "in.txt") << "1 move 5 5\n2 press 1e14 300\n";
    ::testing::internal::CaptureStderr();
    EXPECT_EQ(run({"--input", (dir_ / "in.txt").string(), "--frames", "3", "--no-pixels"}), 2);
    EXPECT_THAT(::testing::internal::GetCapturedStderr(),
                ::testing::HasSubstr("in.txt:2: 100000000000000 is out of range for a position"));
}

}  // namespace
}  // namespace regolith::app
