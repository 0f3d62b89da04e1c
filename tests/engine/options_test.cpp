/*
 * Checks the command line parser from both sides: one test passes valid options and reads the
 * parsed fields back, the other feeds it bad argument lists and compares the whole error text.
 * Both call parseOptions, which reports through a returned error string, empty on success, so a
 * reworded message breaks the second test.
 */
#include "engine/app/options.h"

#include <gtest/gtest.h>

namespace regolith::app {
namespace {

TEST(Options, ReadsEveryOption) {
    const ParsedOptions p =
        parseOptions({"--room", "room_x", "--headless", "--frames", "30", "--input", "in.txt", "--dump", "-",
                      "--screenshot", "s.png", "--profile", "--dump-particles", "--settings-dir", "/tmp/s",
                      "--content-dir", "/tmp/c", "--seed", "42"});
    // Stops the test on an error, since the lines below dereference fields that a failed parse may
    // have left empty.
    ASSERT_EQ(p.error, "");
    EXPECT_EQ(*p.options.roomName, "room_x");
    EXPECT_TRUE(p.options.headless);
    EXPECT_EQ(*p.options.frames, 30);
    EXPECT_EQ(*p.options.inputFile, "in.txt");
    EXPECT_EQ(*p.options.dumpFile, "-");
    EXPECT_EQ(*p.options.screenshotFile, "s.png");
    EXPECT_TRUE(p.options.profile);
    EXPECT_TRUE(p.options.dumpParticles);
    EXPECT_EQ(*p.options.settingsDir, "/tmp/s");
    EXPECT_EQ(*p.options.contentDir, "/tmp/c");
    EXPECT_EQ(p.options.seed, 42u);
    // Parsed apart from the list above, because --room-index excludes --room and --no-pixels
    // excludes --screenshot.
    EXPECT_EQ(*parseOptions({"--room-index", "5", "--no-pixels"}).options.roomIndex, 5);
}

TEST(Options, BadCommandLinesSayWhy) {
    struct Case {
        std::vector<std::string> args;
        const char* error;
    };
    for (const Case& c : {
             // A missing, a non-numeric and a negative value all give the same message, which
             // states the accepted range.
             Case{{"--frames"}, "--frames needs a whole number from 0 to 1000000000000"},
             Case{{"--frames", "ten"}, "--frames needs a whole number from 0 to 1000000000000"},
             Case{{"--frames", "-3"}, "--frames needs a whole number from 0 to 1000000000000"},
             Case{{"--room-index", "1.5"}, "--room-index needs a whole number >= 0"},
             Case{{"--seed", "x"}, "--seed needs a whole number >= 0"},
             Case{{"--dump"}, "--dump needs a file or -"},
             Case{{"--fly"}, "unknown option '--fly'"},
             Case{{"--room", "a", "--room-index", "2"}, "give --room or --room-index, not both"},
             Case{{"--no-pixels", "--screenshot", "x.png"}, "--screenshot needs pixels; drop --no-pixels"},
         }) {
        EXPECT_EQ(parseOptions(c.args).error, c.error) << c.args.front();
    }
}

}  // namespace
}  // namespace regolith::app
