// Saves that never lose progress: a failed Backspace save keeps the old file and is told, and a
// settings file that cannot be read is told and kept, never wiped.
#include <gtest/gtest.h>

#include "engine/support/file_size_limit.h"
#include "game/level_test_helpers.h"

namespace regolith::testing {
namespace {

// Prepares a settings folder, presses Backspace by script or just starts the game, and then checks
// the messages shown, whether the game counts as failed, and what is left on disk. Saved progress
// shows itself through the title room: soon after kTitleFrames frames the game stands in the level
// the file names, or in level 1 when the file is no use. Each SettingsDir is declared before its
// scenes, so the folder outlives them.
constexpr long kTitleFrames = 100;

// The words must stand together within one message; text split over two is not found.
bool toldPlayer(Scene& s, const std::string& words) {
    for (const std::string& m : s.game().messages().shown())
        if (m.find(words) != std::string::npos) return true;
    return false;
}

std::string allMessages(Scene& s) {
    std::string out;
    for (const std::string& m : s.game().messages().shown()) out += m + "\n";
    return out;
}

TEST(LevelSaves, AFailedBackspaceSaveKeepsTheOldFileAndFailsTheHeadlessRun) {
    SettingsDir dir;
    writeProgressFile(dir.path, "3");
    const std::string before = fileText(dir.path / level::kProgressFile);
    Scene s("room_space_robot_07", dir.options());
    // Differs from the stored 3, so a save that did get through would change the file and show up
    // in the comparison below.
    s.globals().progress_counter = 7;
    {
        // Limited to this block, so the checks that follow run after the limit object is gone.
        FileSizeLimit fullDisk(10);
        s.run(3, inFrames(s, 2, "key backspace"));
    }
    EXPECT_TRUE(toldPlayer(s, "Progress not saved")) << allMessages(s);
    EXPECT_TRUE(toldPlayer(s, "File too large")) << allMessages(s);
    EXPECT_TRUE(s.game().failed());
    EXPECT_TRUE(s.game().ended()) << "a headless run has nobody to read the message";
    EXPECT_EQ(fileText(dir.path / level::kProgressFile), before);
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(dir.path))
        names.push_back(entry.path().filename().string());
    EXPECT_EQ(names, std::vector<std::string>{level::kProgressFile}) << "a temporary file was left behind";
}

// A plain file stands where the settings folder's parent should be, so the folder cannot be
// created whatever the user's rights.
TEST(LevelSaves, ASaveIntoAFolderThatCannotExistIsTold) {
    SettingsDir dir;
    std::ofstream(dir.path / "plain") << "not a folder";
    SceneOptions options;
    options.settingsDir = dir.path / "plain" / "settings";
    Scene s("room_space_robot_04", options);
    s.run(3, inFrames(s, 2, "key backspace"));
    EXPECT_TRUE(toldPlayer(s, "Progress not saved")) << allMessages(s);
    EXPECT_TRUE(s.game().failed());
    EXPECT_EQ(fileText(dir.path / "plain"), "not a folder");
}

TEST(LevelSaves, AnUnreadableSettingsFileIsToldAndKeptWhenProgressIsNextSaved) {
    SettingsDir dir;
    const std::filesystem::path file = dir.path / level::kProgressFile;
    // A folder in the file's place cannot be read as a file, and the file inside it later shows
    // whether the whole was kept.
    std::filesystem::create_directory(file);
    std::ofstream(file / "inside") << "kept";
    {
        Scene s("room_title", dir.options());
        EXPECT_TRUE(toldPlayer(s, "could not be read")) << allMessages(s);
        EXPECT_TRUE(toldPlayer(s, "is a folder")) << allMessages(s);
        EXPECT_FALSE(s.game().failed()) << "the game starts at level 1 and goes on";
        s.run(kTitleFrames + 2);
        EXPECT_EQ(s.room().name(), "room_space_robot_01");
        EXPECT_TRUE(std::filesystem::is_directory(file)) << "reading must leave it alone";
        s.globals().progress_counter = 8;
        // This save needs the name the folder occupies, so the folder is moved aside to the
        // .unreadable name checked below.
        s.run(2, inFrames(s, 1, "key backspace"));
        EXPECT_TRUE(s.game().ended());
        EXPECT_FALSE(s.game().failed());
        EXPECT_TRUE(toldPlayer(s, "kept as")) << allMessages(s);
    }
    EXPECT_EQ(fileText(dir.path / (std::string(level::kProgressFile) + ".unreadable") / "inside"), "kept");
    // A second start proves the new save: 8 opens level 8, and the folder set aside causes no
    // further message.
    Scene next("room_title", dir.options());
    next.run(kTitleFrames + 1);
    EXPECT_EQ(next.room().name(), "room_space_robot_08");
    EXPECT_TRUE(next.game().messages().shown().empty()) << allMessages(next);
}

TEST(LevelSaves, AStoredValueThatIsNoNumberIsToldAndStartsAtLevelOne) {
    SettingsDir dir;
    writeProgressFile(dir.path, "seven\x01");
    Scene s("room_title", dir.options());
    // The control character must appear as the four visible characters \x01, not raw.
    EXPECT_TRUE(toldPlayer(s, "is not a number ('seven\\x01')")) << allMessages(s);
    s.run(kTitleFrames + 1);
    EXPECT_EQ(s.room().name(), "room_space_robot_01");
}

}  // namespace
}  // namespace regolith::testing
