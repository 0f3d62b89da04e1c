// The instruments every room has: the pace (pause, step, slow motion) and the readouts as series.
#include "engine/runtime/instruments/instruments.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/app/readout_table.h"

namespace regolith::runtime {
namespace {

InputEvent key(const std::string& name) {
    InputEvent e;
    e.kind = InputEvent::Kind::Key;
    e.key = name;
    return e;
}

InputEvent pointer(InputEvent::Kind kind, float x, float y) {
    InputEvent e;
    e.kind = kind;
    e.x = x;
    e.y = y;
    e.hasPosition = true;
    return e;
}

// Runs frames with the given events in the first one; returns which frames ran the room ('x') or
// held it ('.').
std::string runFrames(Instruments& instruments, int frames, const std::vector<InputEvent>& first = {}) {
    std::string pattern;
    for (int i = 0; i < frames; ++i) {
        std::vector<InputEvent> roomEvents;
        // The events go in with frame 0 alone, so the later characters show what the pace does by
        // itself afterwards. What reaches the room is dropped here.
        pattern += instruments.beginFrame(i == 0 ? first : std::vector<InputEvent>{}, roomEvents) ? 'x' : '.';
    }
    return pattern;
}

TEST(Pace, KeysPauseStepAndSlowTheRoom) {
    struct Case {
        const char* keys;  // pressed in the first frame, in order
        const char* pattern;
    };
    // Half speed runs every second frame and quarter speed every fourth, both starting with the
    // frame of the key press. Pressing the same key again returns to full speed, and the other
    // speed key replaces the first, so "hq" equals "q". Steps queue up: "pnnn" runs three frames
    // and then holds, and a lone "n" pauses after its one step.
    for (const Case& c : {
             Case{"", "xxxxxxxx"},
             Case{"p", "........"},
             Case{"pp", "xxxxxxxx"},
             Case{"n", "x......."},
             Case{"pnnn", "xxx....."},
             Case{"h", "x.x.x.x."},
             Case{"q", "x...x..."},
             Case{"hh", "xxxxxxxx"},
             Case{"hq", "x...x..."},
         }) {
        Instruments instruments;
        std::vector<InputEvent> events;
        // All keys go into a single beginFrame call, so their order within one frame is tested as
        // well.
        for (const char* k = c.keys; *k != '\0'; ++k) events.push_back(key(std::string(1, *k)));
        EXPECT_EQ(runFrames(instruments, 8, events), c.pattern) << "keys '" << c.keys << "'";
    }
}

TEST(Pace, TheRoomNeverSeesTheProgramsKeysOrPressesAndSlowMotionLosesNone) {
    Instruments instruments;
    std::vector<InputEvent> roomEvents;
    // The h sets half speed and the g shows the graph, and both are taken out before the room sees
    // the list. Only the a is left. This frame runs, the next is skipped and the third runs, which
    // the calls below rely on.
    ASSERT_TRUE(instruments.beginFrame({key("h"), key("a"), key("g")}, roomEvents));
    ASSERT_EQ(roomEvents.size(), 1u);
    EXPECT_EQ(roomEvents[0].key, "a");
    EXPECT_TRUE(instruments.graphShown());

    // Held in a frame that the slowed room skips, handed on when it next runs.
    roomEvents.clear();
    ASSERT_FALSE(instruments.beginFrame({pointer(InputEvent::Kind::Press, 300, 400)}, roomEvents));
    ASSERT_TRUE(instruments.beginFrame({pointer(InputEvent::Kind::Release, 300, 400)}, roomEvents));
    ASSERT_EQ(roomEvents.size(), 2u);
    EXPECT_EQ(roomEvents[0].kind, InputEvent::Kind::Press);
    EXPECT_EQ(roomEvents[1].kind, InputEvent::Kind::Release);

    // A press on the pause button, and the release that ends it, are the program's.
    const std::optional<PaceButton> none = paceButtonAt(300, 400);
    EXPECT_FALSE(none.has_value());
    float bx = 0, by = 0;
    // Searches the row for the button in steps of 2 px, so the test does not depend on its exact
    // place. A bx of 0 means not found yet and also ends the loop at the first hit.
    for (float x = 0; x < 1024 && bx == 0; x += 2)
        if (paceButtonAt(x, 19) == PaceButton::Pause) bx = x, by = 19;
    ASSERT_GT(bx, 0) << "the pause button lies on the row y = 19";
    // The result is not checked, because at half speed this fourth frame would be skipped anyway.
    // What counts is that the press has paused the pace.
    instruments.beginFrame({pointer(InputEvent::Kind::Press, bx, by)}, roomEvents);
    EXPECT_TRUE(instruments.pace().paused());
    // Emptied so that the check below speaks only for the release.
    roomEvents.clear();
    EXPECT_FALSE(instruments.beginFrame({pointer(InputEvent::Kind::Release, bx, by)}, roomEvents));
    EXPECT_TRUE(roomEvents.empty()) << "while paused the room takes nothing";

    // The pace is paused and still at half speed from the first h, so both checks below see a real
    // change.
    instruments.roomChanged();
    EXPECT_FALSE(instruments.pace().paused()) << "a new room starts running";
    EXPECT_EQ(instruments.pace().speed(), Speed::Full);
}

TEST(Readouts, AreNamedByTheirLabelOrTheirPlace) {
    using render::DrawnText;
    // Eleven texts give six readouts. Dropped are the dashes, the plain word, "spr2", the list
    // "0,0,2" and "4,", none of which shows one separate number.
    const std::vector<DrawnText> texts{
        {"Num is 42", 32, 32, {255, 0, 0}},
        {"Over 7 is  -0.50", 32, 52, {255, 255, 0}},
        {"200", 10.4f, 9.6f, {255, 0, 0}},
        {"---", 32, 122, {255, 0, 0}},
        {"REGOLITH", 512, 300, {255, 160, 64}},
        {"spr2", 0, 0, {}},
        {"x = 300", 32, 200, {}},
        {"x = 301", 32, 220, {}},
        {"1.51 smxsm", 32, 157, {}},
        {"Gas T Distribution is 0,0,2", 32, 300, {}},
        {"4,", 40, 320, {}},
    };
    const std::vector<Readout> r = readoutsOf(texts);
    ASSERT_EQ(r.size(), 6u);
    EXPECT_EQ(r[0].name, "Num is");
    EXPECT_EQ(r[0].value, "42");
    EXPECT_EQ(r[0].color, (Rgb{255, 0, 0}));
    // The 7 belongs to the label; the number at the end is the value. It is kept as drawn,
    // "-0.50", beside the parsed -0.5.
    EXPECT_EQ(r[1].name, "Over 7 is");
    EXPECT_EQ(r[1].value, "-0.50");
    EXPECT_DOUBLE_EQ(r[1].number, -0.5);
    // With no label the name is the place, rounded to whole pixels: 10.4 and 9.6 both give 10.
    EXPECT_EQ(r[2].name, "(10, 10)");
    EXPECT_EQ(r[3].name, "x =");
    EXPECT_EQ(r[4].name, "x = (2)") << "a label met twice in a frame stays two series";
    EXPECT_EQ(r[4].value, "301");
    EXPECT_EQ(r[5].name, "(32, 157)") << "a unit is no label";
    EXPECT_EQ(r[5].value, "1.51");
    // The view's corner is subtracted first: 332 - 300 = 32 and 52 - 20 = 32. In the next check 30
    // - 200 is negative, so that text is left out.
    EXPECT_EQ(readoutsOf({{"7", 332, 52, {}}}, 300, 20).at(0).name, "(32, 32)")
        << "a bare readout is named by its place on the screen, wherever the view is";
    EXPECT_TRUE(readoutsOf({{"45", 30, 25, {}}}, 200, 0).empty()) << "off the screen";
}

TEST(Readouts, HistoryKeepsTheLastFramesOfEverySeries) {
    ReadoutHistory h;
    for (int i = 0; i < 700; ++i) {
        std::vector<Readout> frame{{"a", std::to_string(i), static_cast<double>(i), {}}};
        // This series shows only in the last 50 frames, 650 to 699.
        if (i >= 650) frame.push_back({"late", "1", 1.0, {}});
        h.add(frame);
    }
    ASSERT_EQ(h.series().size(), 2u);
    EXPECT_EQ(h.frames(), ReadoutHistory::kFrames);
    EXPECT_EQ(h.valueAt(h.series()[0], 0), 699);
    EXPECT_EQ(h.series()[0].now, "699");
    // The second argument counts back from the newest frame, so 599 back from 699 is frame 100.
    // One further back has already been dropped and reads as NaN.
    EXPECT_EQ(h.valueAt(h.series()[0], 599), 100);
    EXPECT_TRUE(std::isnan(h.valueAt(h.series()[0], 600)));
    // 49 back is frame 650, the first with this series. Frame 649 is still in the history, but the
    // series has no value there.
    EXPECT_EQ(h.valueAt(h.series()[1], 49), 1);
    EXPECT_TRUE(std::isnan(h.valueAt(h.series()[1], 50))) << "absent before it first showed";
}

TEST(ReadoutTable, WritesAHeaderOfEverySeriesAndAnEmptyCellWhereOneIsAbsent) {
    app::ReadoutTable table;
    table.addFrame(1, {{"Num is", "1", 1, {}}});
    // Two series first appear in frame 2, yet the header must name them and row 1 needs empty
    // cells for them, so the header cannot be settled before the last frame is in.
    table.addFrame(2, {{"Num is", "2", 2, {}}, {"(32, 52)", "0.50", 0.5, {}}, {"say \"hi\"", "3", 3, {}}});
    table.addFrame(3, {});
    const auto path = std::filesystem::temp_directory_path() / "regolith-readout-table.csv";
    ASSERT_TRUE(table.write(path.string()));
    std::stringstream text;
    text << std::ifstream(path).rdbuf();
    // Removed before the comparison, so a failing check leaves no file behind.
    std::filesystem::remove(path);
    // Names with a comma or a quote are put in quotes, with inner quotes doubled. Values are
    // written as they were drawn, so 0.50 keeps its last zero.
    EXPECT_EQ(text.str(),
              "frame,Num is,\"(32, 52)\",\"say \"\"hi\"\"\"\n"
              "1,1,,\n"
              "2,2,0.50,3\n"
              "3,,,\n");
    EXPECT_FALSE(table.write("/no/such/dir/out.csv"));
}

}  // namespace
}  // namespace regolith::runtime
