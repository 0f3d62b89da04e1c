// The title, the saved progress and the level controller's room changes.
#include <gtest/gtest.h>

#include <cctype>
#include <ostream>

#include "core/globals.h"
#include "game/level_test_helpers.h"

namespace regolith::testing {
namespace {

// Follows progress from the title through the level rooms and back to the file. The title waits
// this many frames, reads the stored number and opens that level; driving off an edge changes the
// room, the counter and the side the next rover enters from. Tests move the rover straight past an
// edge to save driving time, then run one frame for the room change and another for the new rover
// to be placed. Saving is checked from outside, by opening a second scene on the same settings
// folder.
constexpr long kTitleFrames = 100;

TEST(LevelFlow, FirstRunWithoutFileOpensLevelOneAfterExactlyHundredFrames) {
    Scene s("room_title");
    // One frame short of the limit, so the next single frame must make the change.
    s.run(kTitleFrames - 1);
    EXPECT_EQ(s.room().name(), "room_title");
    s.run(1);
    EXPECT_EQ(s.room().name(), "room_space_robot_01");
    EXPECT_EQ(s.globals().progress_counter, 1);
    EXPECT_FALSE(std::filesystem::exists(progressFile(s))) << "reading must not create the file";
    // The level opened at the end of the last frame; its rover appears only in the room's own
    // first frame.
    s.run(1);
    ASSERT_NE(roverOf(s), nullptr);
    EXPECT_NEAR(roverOf(s)->x, 0.0f, 1.0f);
}

struct StoredCase {
    const char* stored;
    const char* room;
    friend void PrintTo(const StoredCase& c, std::ostream* out) {
        *out << "stored \"" << c.stored << "\" opens " << c.room;
    }
};

class StoredProgress : public ::testing::TestWithParam<StoredCase> {};

// Whatever the file holds, a level room opens and the file itself stays as it was.
TEST_P(StoredProgress, OpensTheNearestLevelAndLeavesTheFile) {
    // The folder has to outlive the scene that uses it, so it is declared first.
    SettingsDir dir;
    writeProgressFile(dir.path, GetParam().stored);
    const std::string before = fileText(dir.path / level::kProgressFile);
    Scene s("room_title", dir.options());
    // A few frames beyond the title's wait also give the level room a chance to touch the file,
    // which the comparison below would show.
    s.run(kTitleFrames + 5);
    EXPECT_EQ(s.room().name(), GetParam().room);
    // Holds because a level's number is also its room's index in the game.
    EXPECT_EQ(s.globals().progress_counter, s.room().index());
    EXPECT_EQ(fileText(dir.path / level::kProgressFile), before);
}

// The cases cover a plain number, both ends of the range and values beyond them, a fraction, and
// text that is no number. 4.7 goes down to 4, 22 and 1e9 stop at 21, while 0, -3, "seven" and an
// empty file give level 1.
INSTANTIATE_TEST_SUITE_P(
    Values, StoredProgress,
    ::testing::Values(StoredCase{"7", "room_space_robot_07"}, StoredCase{"0", "room_space_robot_01"},
                      StoredCase{"21", "room_space_robot_21"}, StoredCase{"-3", "room_space_robot_01"},
                      StoredCase{"4.7", "room_space_robot_04"}, StoredCase{"22", "room_space_robot_21"},
                      StoredCase{"1e9", "room_space_robot_21"}, StoredCase{"seven", "room_space_robot_01"},
                      StoredCase{"", "room_space_robot_01"}),
    [](const ::testing::TestParamInfo<StoredCase>& info) {
        // Test names take letters, digits and underscores only.
        std::string name = "case" + std::to_string(info.index) + "_";
        // The index in front keeps names apart when characters are replaced: "4.7" becomes
        // case4_4_7 and the empty value case8_. The cast matters because isalnum is undefined for
        // negative char values.
        for (const char* c = info.param.stored; *c != 0; ++c)
            name += std::isalnum(static_cast<unsigned char>(*c)) ? *c : '_';
        return name;
    });

TEST(LevelFlow, ResumePositionClampsAndRoundsDown) {
    EXPECT_EQ(level::resumePosition(5), 5);
    EXPECT_EQ(level::resumePosition(5.99), 5);
    // Rounding down gives 0, which is then raised to the first level.
    EXPECT_EQ(level::resumePosition(0.5), 1);
    EXPECT_EQ(level::resumePosition(-0.5), 1);
    EXPECT_EQ(level::resumePosition(21.5), 21);
    // Comparisons with NaN are false, so ordinary range checks alone would let it through; it has
    // to end at level 1.
    EXPECT_EQ(level::resumePosition(std::numeric_limits<double>::quiet_NaN()), 1);
}

TEST(LevelFlow, ReplayPlacesReadoutAndRoverOneFrameAfterTheStart) {
    Scene s("room_space_robot_09");
    // Before the first frame there is no rover, which shows that it is placed during that frame
    // and not when the room is built.
    EXPECT_EQ(s.room().count("obj_luno_model"), 0);
    s.run(1);
    ASSERT_EQ(s.room().count("obj_luno_model"), 1);
    ASSERT_EQ(s.room().count("obj_level_draw"), 1);
    const runtime::Entity* readout = s.room().first("obj_level_draw");
    EXPECT_EQ(readout->x, 10.0f);
    EXPECT_EQ(readout->y, 10.0f);
    ASSERT_NE(roverOf(s), nullptr);
    EXPECT_NEAR(roverOf(s)->x, 0.0f, 0.5f);
    EXPECT_NEAR(roverOf(s)->y, 325.0f, 0.5f);
    // The readout: the room's position, orange, at (30, 25).
    bool found = false;
    // Checks each drawn text that reads "9", without a leading zero. The flag matters: with no
    // such text the loop would check nothing and pass.
    for (const auto& t : s.canvas().drawnTexts())
        if (t.text == "9") {
            found = true;
            EXPECT_EQ(t.x, 30.0f);
            EXPECT_EQ(t.y, 25.0f);
            EXPECT_EQ(t.color, (render::Rgb{255, 160, 64}));
        }
    EXPECT_TRUE(found) << s.drawnText();
}

struct EntryCase {
    const char* room;
    // 0 is an entry from the left and 1 from the right, the same values as luno_start_end.
    int side;
    float x, y;
    friend void PrintTo(const EntryCase& c, std::ostream* out) {
        *out << c.room << (c.side == 0 ? " from the left" : " from the right");
    }
};

class RoverEntry : public ::testing::TestWithParam<EntryCase> {};

TEST_P(RoverEntry, RoverStartsAtTheTablePosition) {
    Scene s(GetParam().room);
    // Must be set before the first frame, because the rover is placed in that frame according to
    // it.
    s.globals().luno_start_end = GetParam().side;
    s.run(1);
    ASSERT_NE(roverOf(s), nullptr);
    // Placed there in this frame's timers, then one physics step.
    EXPECT_NEAR(roverOf(s)->x, GetParam().x, 0.5f);
    // Half a pixel of tolerance allows for the physics step that follows the placing.
    EXPECT_NEAR(roverOf(s)->y, GetParam().y, 0.5f);
}

// Entries from the right start at x 1024. Those from the left start at 0, except in room 05, where
// the rover begins at 120.
INSTANTIATE_TEST_SUITE_P(
    Table, RoverEntry,
    ::testing::Values(
        EntryCase{"room_space_robot_05", 0, 120, 525}, EntryCase{"room_space_robot_05", 1, 1024, 525},
        EntryCase{"room_space_robot_10", 1, 1024, 550}, EntryCase{"room_space_robot_11", 0, 0, 485},
        EntryCase{"room_space_robot_14", 1, 1024, 560}, EntryCase{"room_space_robot_20", 0, 0, 485},
        EntryCase{"room_space_robot_20", 1, 1024, 200}, EntryCase{"room_space_robot_21", 0, 0, 270},
        EntryCase{"room_space_robot_21", 1, 1024, 250}, EntryCase{"room_space_robot_03", 0, 0, 525},
        EntryCase{"room_space_robot_17", 1, 1024, 525}),
    [](const ::testing::TestParamInfo<EntryCase>& info) {
        // The side is part of the name because rooms 05, 20 and 21 are listed for both sides, and
        // test names must be unique.
        return std::string(info.param.room).substr(5) + (info.param.side == 0 ? "_left" : "_right");
    });

TEST(LevelFlow, EntryFromTheRightRemovesIceWallsAndFromTheLeftKeepsThem) {
    for (int side : {0, 1}) {
        Scene s("room_space_robot_04");
        s.globals().luno_start_end = side;
        // The walls are put in before the first frame, since the entry rule acts on them during
        // it.
        s.room().create("obj_ice_wall", 500, 580);
        s.room().create("obj_ice_wall", 700, 580);
        s.run(1);
        EXPECT_EQ(s.room().count("obj_ice_wall"), side == 1 ? 0 : 2) << "side " << side;
        EXPECT_EQ(s.room().count("obj_luno_model"), 1);
    }
}

TEST(LevelFlow, LeavingOnTheRightOpensTheNextRoomFromTheLeft) {
    Scene s("room_space_robot_03");
    // Set by hand because this scene opens the level directly and does not pass through the title.
    s.globals().progress_counter = 3;
    s.run(2);
    // The rover stands near x 0 after entering from the left, so the shift leaves it at about
    // 1130, beyond the right edge at 1024.
    shiftRover(s, 1130, 0);
    s.run(1);
    EXPECT_EQ(s.room().name(), "room_space_robot_04");
    EXPECT_EQ(s.globals().progress_counter, 4);
    EXPECT_EQ(s.globals().luno_start_end, 0);
    s.run(1);
    EXPECT_NEAR(roverOf(s)->x, 0.0f, 0.5f);
}

TEST(LevelFlow, LeavingOnTheLeftOpensThePreviousRoomFromTheRight) {
    Scene s("room_space_robot_03");
    s.globals().progress_counter = 3;
    s.run(2);
    shiftRover(s, -110, 0);
    s.run(1);
    EXPECT_EQ(s.room().name(), "room_space_robot_02");
    EXPECT_EQ(s.globals().progress_counter, 2);
    // The rover left on the left, so it comes into the previous room at that room's right edge.
    EXPECT_EQ(s.globals().luno_start_end, 1);
    s.run(1);
    EXPECT_NEAR(roverOf(s)->x, 1024.0f, 0.5f);
}

TEST(LevelFlow, HoldingLeftPastTheRightEdgeKeepsTheRoomUntilReleased) {
    Scene s("room_space_robot_03");
    s.run(2);
    pressOn(s, "obj_Left");
    ASSERT_EQ(s.globals().left_pressed, 1);
    // Pushed further out than in the plain exit test, so that five frames of driving left do not
    // bring it back to 1124. The room must then be held by the button alone.
    shiftRover(s, 1300, 0);
    s.run(5);
    EXPECT_EQ(s.room().name(), "room_space_robot_03");
    EXPECT_GT(roverOf(s)->x, 1124.0f);
    releasePointer(s);
    // No run is needed in between: the frame spent on the release already changes the room.
    EXPECT_EQ(s.room().name(), "room_space_robot_04");
}

TEST(LevelFlow, HoldingRightPastTheLeftEdgeKeepsTheRoomUntilReleased) {
    Scene s("room_space_robot_03");
    s.run(2);
    pressOn(s, "obj_Right");
    // The mirror case: the rover is far out on the left while the right button is held.
    shiftRover(s, -400, 0);
    s.run(5);
    EXPECT_EQ(s.room().name(), "room_space_robot_03");
    releasePointer(s);
    EXPECT_EQ(s.room().name(), "room_space_robot_02");
}

TEST(LevelFlow, LeavingLevelOneOnTheLeftOpensTheTitleWhichReadsTheFileAgain) {
    SettingsDir dir;
    Scene s("room_title", dir.options());
    s.run(kTitleFrames + 2);
    ASSERT_EQ(s.room().name(), "room_space_robot_01");
    // Saved elsewhere meanwhile: the title must take the file's number, not the one in memory.
    writeProgressFile(dir.path, "4");
    shiftRover(s, -110, 0);
    s.run(1);
    EXPECT_EQ(s.room().name(), "room_title");
    // Leaving a later level on the left sets this to 1. Here it must be 0, so that the level
    // opened by the title starts from the left.
    EXPECT_EQ(s.globals().luno_start_end, 0);
    EXPECT_EQ(s.globals().progress_counter, 4);
    s.run(kTitleFrames + 1);
    EXPECT_EQ(s.room().name(), "room_space_robot_04");
    EXPECT_NEAR(roverOf(s)->x, 0.0f, 0.5f);
}

TEST(LevelFlow, ReplayRestartsOnTheSameSideAndKeepsTheCounter) {
    Scene s("room_space_robot_06");
    s.globals().progress_counter = 6;
    s.globals().luno_start_end = 1;
    s.run(2);
    // Kept as a value, because the rover it came from is gone after the replay.
    const runtime::EntityId firstRover = roverOf(s)->id();
    pressOn(s, "obj_replay");
    s.run(2, inFrames(s, 1, "release"));
    EXPECT_EQ(s.room().name(), "room_space_robot_06");
    ASSERT_NE(roverOf(s), nullptr);
    // The room's name is the same before and after, so only a new rover id shows that it really
    // started again.
    EXPECT_NE(roverOf(s)->id(), firstRover);
    EXPECT_NEAR(roverOf(s)->x, 1024.0f, 1.0f);
    EXPECT_EQ(s.globals().progress_counter, 6);
}

TEST(LevelFlow, ArrowsStepRoomsButBackspaceSavesTheCounterFromBefore) {
    SettingsDir dir;
    writeProgressFile(dir.path, "3");
    Scene s("room_title", dir.options());
    s.run(kTitleFrames + 2);
    ASSERT_EQ(s.room().name(), "room_space_robot_03");
    clickAt(s, 952, 712);  // next
    EXPECT_EQ(s.room().name(), "room_space_robot_04");
    // Two steps forward and one back: from 3 to 4, to 5, and back to 4.
    clickAt(s, 952, 712);
    clickAt(s, 880, 712);  // previous
    EXPECT_EQ(s.room().name(), "room_space_robot_04");
    // The arrows change the room but not the counter, so the backspace below stores 3 although
    // room 4 is open.
    EXPECT_EQ(s.globals().progress_counter, 3);
    EXPECT_EQ(s.globals().luno_start_end, 0);
    s.run(2, inFrames(s, 1, "key backspace"));
    EXPECT_TRUE(s.game().ended());
    // A second scene on the same folder shows what was really written to disk.
    Scene next("room_title", dir.options());
    next.run(kTitleFrames + 1);
    EXPECT_EQ(next.room().name(), "room_space_robot_03");
}

TEST(LevelFlow, DrivingOutOfTwoRoomsWithoutBackspaceKeepsTheOldNumber) {
    SettingsDir dir;
    writeProgressFile(dir.path, "3");
    {
        Scene s("room_title", dir.options());
        s.run(kTitleFrames + 2);
        for (int i = 0; i < 2; ++i) {
            shiftRover(s, 1130, 0);
            // Two frames per exit: the first changes the room, the second places the rover at the
            // left edge again, where the next shift has to start.
            s.run(2);
        }
        EXPECT_EQ(s.room().name(), "room_space_robot_05");
        // The counter has moved on to 5 in memory only; the scene is then destroyed without a
        // save.
        EXPECT_EQ(s.globals().progress_counter, 5);
    }
    Scene again("room_title", dir.options());
    again.run(kTitleFrames + 1);
    EXPECT_EQ(again.room().name(), "room_space_robot_03");
}

TEST(LevelFlow, BackspaceOnlyInALevelRoomSavesAndQuits) {
    SettingsDir dir;
    {
        Scene title("room_title", dir.options());
        // Backspace on the title must neither end the game nor create the progress file.
        title.run(3, inFrames(title, 2, "key backspace"));
        EXPECT_FALSE(title.game().ended());
        EXPECT_FALSE(std::filesystem::exists(dir.path / level::kProgressFile));
    }
    Scene s("room_space_robot_12", dir.options());
    // Backspace stores this counter and not the room's own number, so it has to match the room for
    // the check at the end.
    s.globals().progress_counter = 12;
    s.run(3, inFrames(s, 2, "key backspace"));
    EXPECT_TRUE(s.game().ended());
    Scene next("room_title", dir.options());
    next.run(kTitleFrames + 1);
    EXPECT_EQ(next.room().name(), "room_space_robot_12");
}

TEST(LevelFlow, CongratulationRoomFollowsTheLastLevel) {
    Scene s("room_space_robot_21");
    s.globals().progress_counter = 21;
    s.run(2);
    shiftRover(s, 1130, 0);
    s.run(2);
    EXPECT_EQ(s.room().name(), "room_last");
    // One more than the last level. If 22 is ever read back from the file, the title opens level
    // 21, as the stored cases above show.
    EXPECT_EQ(s.globals().progress_counter, 22);
    bool found = false;
    for (const auto& t : s.canvas().drawnTexts())
        if (t.text == "CONGRATULATION !!") {
            found = true;
            EXPECT_EQ(t.x, 400.0f);
            EXPECT_EQ(t.y, 250.0f);
            EXPECT_EQ(t.color, (render::Rgb{255, 0, 0}));
        }
    // Fails with the drawn texts listed when the message is absent, a case the loop alone would
    // let pass.
    EXPECT_TRUE(found) << s.drawnText();
    EXPECT_EQ(s.room().count("obj_luno_model"), 0);
}

}  // namespace
}  // namespace regolith::testing
