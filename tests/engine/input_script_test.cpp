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
    ASSERT_EQ(s.events.size(), 8u);
    EXPECT_EQ(s.events[0].action, A::Move);
    EXPECT_EQ(s.events[1].action, A::Press);
    EXPECT_EQ(s.events[1].frame, 3);
    EXPECT_FLOAT_EQ(s.events[1].x, 100.5f);
    EXPECT_FLOAT_EQ(parseInputScript("1 move -2.5e1 .5\n", "t.txt").events.at(0).x, -25.0f);
    EXPECT_EQ(s.events[2].action, A::Release);  // the click's release, one frame later
    EXPECT_EQ(s.events[2].frame, 4);
    EXPECT_EQ(s.events[4].action, A::Release);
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
             Case{"1 press 1 2\nx press 1 2\n", "t.txt:2: frame must be a whole number >= 1, got 'x'"},
             Case{"0 press\n", "t.txt:1: frame must be a whole number >= 1, got '0'"},
             Case{"\n\n4 jump\n", "t.txt:3: unknown action 'jump'"},
             Case{"4\n", "t.txt:1: missing action after frame 4"},
             Case{"4 move\n", "t.txt:1: 'move' needs X Y"},
             Case{"4 press a b\n", "t.txt:1: X and Y must be numbers"},
             Case{"4 press +1 2\n", "t.txt:1: X and Y must be numbers"},
             Case{"4 press 0x10 2\n", "t.txt:1: X and Y must be numbers"},
             Case{"4 press 1 1e99\n", "t.txt:1: X and Y must be numbers"},
             Case{"4 press inf 2\n", "t.txt:1: X and Y must be numbers"},
             Case{"4 press 1.5.2 2\n", "t.txt:1: X and Y must be numbers"},
             Case{"4 key\n", "t.txt:1: 'key' takes exactly one key name"},
         }) {
        EXPECT_EQ(parseInputScript(c.text, "t.txt").error, c.error) << c.text;
    }
    EXPECT_EQ(loadInputScript("/no/such/file").error, "/no/such/file: cannot open the input file");
}

}  // namespace
}  // namespace regolith::platform
