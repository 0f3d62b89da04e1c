/*
 * Checks the text format for scripted input in both directions. parseInputScript turns text into a
 * list of events or an error, loadInputScript does the same for a file, and formatScriptEvent
 * writes one event back as a line. Success is an empty error string, so the tests look at that
 * before they use the events. The error tests compare whole messages, which makes the exact
 * wording, the file name and the line number part of what is kept.
 */
#include "engine/platform/input_script.h"

#include <gtest/gtest.h>

namespace regolith::platform {
namespace {

using A = ScriptEvent::Action;

TEST(InputScript, ParsesEveryActionAndExpandsClicks) {
    const InputScript s = parseInputScript(
        "# a comment line\n"
        "1 move 10 20\n"
        "3 click 100.5 200   # trailing comment\n"
        "\n"
        "5 press 1 2\n6 release\n7 right 3 4\n8 middle\n9 key backspace\n",
        "t.txt");
    ASSERT_EQ(s.error, "");
    // Seven action lines give eight events, because the click on frame 3 becomes a press on frame
    // 3 and a release on frame 4. Events after the click therefore sit one index later than their
    // line would suggest.
    ASSERT_EQ(s.events.size(), 8u);
    EXPECT_EQ(s.events[0].action, A::Move);
    EXPECT_EQ(s.events[1].action, A::Press);
    EXPECT_EQ(s.events[1].frame, 3);
    EXPECT_FLOAT_EQ(s.events[1].x, 100.5f);
    EXPECT_FLOAT_EQ(parseInputScript("1 move -2.5e1 .5\n", "t.txt").events.at(0).x, -25.0f);
    EXPECT_EQ(s.events[2].action, A::Release);  // the click's release, one frame later
    EXPECT_EQ(s.events[2].frame, 4);
    EXPECT_EQ(s.events[4].action, A::Release);
    // A release may be written without coordinates, and the event then says that it has no
    // position instead of passing off 0, 0 as one.
    EXPECT_FALSE(s.events[4].hasPosition);
    EXPECT_EQ(s.events[7].action, A::Key);
    EXPECT_EQ(s.events[7].key, "backspace");
}

TEST(InputScript, ErrorsNameTheFileAndLine) {
    struct Case {
        const char* text;
        const char* error;
    };
    for (const Case c : {
             Case{"1 press 1 2\nx press 1 2\n",
                  "t.txt:2: frame must be a whole number from 1 to 1000000000000, got 'x'"},
             Case{"0 press\n", "t.txt:1: frame must be a whole number from 1 to 1000000000000, got '0'"},
             Case{"\n\n4 jump\n", "t.txt:3: unknown action 'jump'"},
             Case{"4\n", "t.txt:1: missing action after frame 4"},
             Case{"4 move\n", "t.txt:1: 'move' needs X Y"},
             Case{"4 press a b\n", "t.txt:1: X and Y must be numbers, got 'a'"},
             Case{"4 press +1 2\n", "t.txt:1: X and Y must be numbers, got '+1'"},
             Case{"4 press 0x10 2\n", "t.txt:1: X and Y must be numbers, got '0x10'"},
             Case{"4 press 1 1e99\n", "t.txt:1: 1e+99 is out of range for a position (-1000000 to 1000000 px)"},
             Case{"4 press inf 2\n", "t.txt:1: inf is out of range for a position (-1000000 to 1000000 px)"},
             Case{"4 press 1.5.2 2\n", "t.txt:1: X and Y must be numbers, got '1.5.2'"},
             Case{"4 key\n", "t.txt:1: 'key' needs a key name"},
         }) {
        EXPECT_EQ(parseInputScript(c.text, "t.txt").error, c.error) << c.text;
    }
    // No line has been read at this point, so the message carries the path alone.
    EXPECT_EQ(loadInputScript("/no/such/file").error, "/no/such/file: cannot open the input file");
}

// Numbers that would overflow a frame count or reach physics far outside any room are refused,
// and whatever the file holds reaches the message escaped.
TEST(InputScript, RefusesOutOfRangeNumbersAndEscapesWhatItQuotes) {
    struct Case {
        std::string text;
        std::string error;
    };
    // 1e14 can be read and fails the range, while 1e400 is too large for a double and is refused
    // as no number at all. In the last row the control bytes and the 0xFF must come out as visible
    // \x escapes, so that printing the message cannot send a terminal an escape sequence.
    for (const Case& c : {
             Case{"9223372036854775807 click 1 2\n",
                  "t.txt:1: frame must be a whole number from 1 to 1000000000000, got '9223372036854775807'"},
             Case{"1000000000001 press\n",
                  "t.txt:1: frame must be a whole number from 1 to 1000000000000, got '1000000000001'"},
             Case{"5 press 1e14 300\n",
                  "t.txt:1: 100000000000000 is out of range for a position (-1000000 to "
                  "1000000 px)"},
             Case{"5 move 10 nan\n", "t.txt:1: nan is out of range for a position (-1000000 to 1000000 px)"},
             Case{"5 move 1e400 1\n", "t.txt:1: X and Y must be numbers, got '1e400'"},
             Case{std::string("5 \x01\xff\x1b[2J press\n"), "t.txt:1: unknown action '\\x01\\xFF\\x1B[2J'"},
         }) {
        EXPECT_EQ(parseInputScript(c.text, "t.txt").error, c.error) << c.text;
    }
    // The largest frame a line may name is still accepted. Its release lands one past that limit,
    // so the limit applies to what is written and not to the events made from it, and the frame
    // needs a 64-bit integer.
    const InputScript last = parseInputScript("1000000000000 click 1 2\n", "t.txt");
    ASSERT_EQ(last.error, "");
    EXPECT_EQ(last.events.back().frame, 1000000000001);  // the click's release, one frame on
}

TEST(InputScript, FilesThatAreNoListOfEventsAreRefused) {
    EXPECT_EQ(loadInputScript("/tmp").error, "/tmp: is a folder, not an input file");
    // This device never reports an end, so the loader can only give this answer if it stops
    // reading at the limit.
    EXPECT_EQ(loadInputScript("/dev/zero").error,
              "/dev/zero: larger than 64 MiB, too large for an input file");
    // An empty script is valid: no events and no error.
    EXPECT_EQ(loadInputScript("/dev/null").error, "");
}

TEST(InputScript, KeyNamesOfSeveralWordsStayWhole) {
    const InputScript s = parseInputScript("2 key Left  Shift\n", "t.txt");
    ASSERT_EQ(s.error, "");
    // The rest of the line is the key name, put in lower case and with each run of spaces reduced
    // to one.
    EXPECT_EQ(s.events.at(0).key, "left shift");
}

// What --record writes must replay as the very events it saw, to the last bit of a coordinate.
TEST(InputScript, FormattedEventsReadBackExactly) {
    auto event = [](std::int64_t frame, A action, float x, float y, bool hasPosition, std::string key = {}) {
        ScriptEvent e;
        e.frame = frame;
        e.action = action;
        e.x = x;
        e.y = y;
        e.hasPosition = hasPosition;
        e.key = std::move(key);
        return e;
    };
    // The values are chosen to be hard to print: 0.1 and 1/3 have no exact binary form, 1e6 is the
    // very edge of the permitted range, and one release has no position at all.
    const std::vector<ScriptEvent> events{
        event(1, A::Press, 100.0f, 200.0f, true),         event(2, A::Release, 0.1f, -3.25f, true),
        event(3, A::Release, 0, 0, false),                event(4, A::Move, 1.0f / 3.0f, 1e6f, true),
        event(5, A::Right, -0.0f, 767.999f, true),        event(6, A::Middle, 12345.678f, 5.0f, true),
        event(7, A::Key, 0, 0, false, "backspace"),       event(8, A::Key, 0, 0, false, "left shift"),
    };
    std::string text;
    // formatScriptEvent returns the line without its line break, so the break is added here.
    for (const ScriptEvent& e : events) text += formatScriptEvent(e) + "\n";
    const InputScript back = parseInputScript(text, "recorded");
    ASSERT_EQ(back.error, "") << text;
    ASSERT_EQ(back.events.size(), events.size()) << text;
    for (std::size_t i = 0; i < events.size(); ++i) {
        const ScriptEvent& a = events[i];
        const ScriptEvent& b = back.events[i];
        EXPECT_EQ(b.frame, a.frame) << text;
        EXPECT_EQ(b.action, a.action) << text;
        EXPECT_EQ(b.hasPosition, a.hasPosition) << text;
        // Exact comparison is intended. EXPECT_FLOAT_EQ would accept neighbouring floats and hide
        // a coordinate printed with too few digits.
        EXPECT_EQ(b.x, a.x) << text;
        EXPECT_EQ(b.y, a.y) << text;
        EXPECT_EQ(b.key, a.key) << text;
    }
    EXPECT_EQ(formatScriptEvent(events[0]), "1 press 100 200") << "whole pixels read as whole numbers";
    // An event that could not be read back gives an empty string, which a caller has to take as
    // nothing to write.
    EXPECT_EQ(formatScriptEvent(event(9, A::Key, 0, 0, false, "#")), "") << "'#' would start a comment";
}

}  // namespace
}  // namespace regolith::platform
