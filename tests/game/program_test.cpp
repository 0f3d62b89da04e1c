// The program as a whole: how it ends on a signal, and a Backspace save on a full disk.
#include "game/support/program.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <csignal>
#include <fstream>
#include <nlohmann/json.hpp>

#include "game/level_test_helpers.h"

namespace regolith::testing {
namespace {

using ::testing::HasSubstr;

struct StopCase {
    int signal;
    bool pixels;
};

void PrintTo(const StopCase& c, std::ostream* os) {
    *os << (c.signal == SIGINT ? "SIGINT" : "SIGTERM") << (c.pixels ? " with pixels" : " without pixels");
}

class StopSignal : public ::testing::TestWithParam<StopCase> {};

// With pixels or without, the frame under way finishes, the dump (and screenshot) are written,
// progress is not saved, and the exit code is 128 + the signal.
TEST_P(StopSignal, EndsTheRunTheSameWayWithOrWithoutPixels) {
    SettingsDir dir;
    writeProgressFile(dir.path, "3");
    const std::string before = fileText(dir.path / level::kProgressFile);
    const std::filesystem::path dump = dir.path / "dump.json", shot = dir.path / "shot.png";
    std::vector<std::string> args{"--headless",      "--room",    "room_space_robot_07",
                                  "--frames",        "100000000", "--settings-dir",
                                  dir.path.string(), "--dump",    dump.string()};
    if (GetParam().pixels)
        args.insert(args.end(), {"--screenshot", shot.string()});
    else
        args.push_back("--no-pixels");
    const ProgramRun run = runProgram(args, [&](pid_t pid) { ::kill(pid, GetParam().signal); });
    EXPECT_EQ(run.exitCode, 128 + GetParam().signal) << run.err;
    ASSERT_TRUE(std::filesystem::exists(dump)) << run.err;
    const nlohmann::json d = nlohmann::json::parse(std::ifstream(dump));
    EXPECT_EQ(d["room"], "room_space_robot_07");
    EXPECT_LT(d["frame"].get<long>(), 100000000);
    if (GetParam().pixels) {
        EXPECT_GT(std::filesystem::file_size(shot), 0u);
    }
    EXPECT_EQ(fileText(dir.path / level::kProgressFile), before) << "a signal never saves progress";
}

INSTANTIATE_TEST_SUITE_P(Signals, StopSignal,
                         ::testing::Values(StopCase{SIGINT, true}, StopCase{SIGINT, false},
                                           StopCase{SIGTERM, true}, StopCase{SIGTERM, false}),
                         [](const ::testing::TestParamInfo<StopCase>& info) {
                             return std::string(info.param.signal == SIGINT ? "Int" : "Term") +
                                    (info.param.pixels ? "WithPixels" : "WithoutPixels");
                         });

// A real full disk: a tiny tmpfs in a private mount namespace, filled before the save. The old
// file stays whole, the player is told why, and the headless run exits 1.
TEST(FullDisk, ABackspaceSaveKeepsTheOldFileAndExitsOne) {
    if (runProgram({"-rm", "sh", "-c", "mount -t tmpfs -o size=64k tmpfs /mnt"}, {}, "/usr/bin/unshare")
            .exitCode != 0)
        GTEST_SKIP() << "no private mount namespace here (unshare -rm with a tmpfs)";
    SettingsDir dir;
    const std::filesystem::path disk = dir.path / "disk";
    std::filesystem::create_directory(disk);
    std::ofstream(dir.path / "backspace.txt") << "2 key backspace\n";
    const std::string script =
        "set -e; mount -t tmpfs -o size=64k tmpfs '" + disk.string() + "'; " +
        "printf '[Settings]\\nglobal.progress_counter = 3\\n' > '" + disk.string() +
        "/game_progress_setting.ini'; " + "dd if=/dev/zero of='" + disk.string() +
        "/filler' bs=4k 2>/dev/null || true; " + "set +e; '" + REGOLITH_PROGRAM +
        "' --headless --no-pixels --room room_space_robot_07 --frames 10 --settings-dir '" + disk.string() +
        "' --input '" + (dir.path / "backspace.txt").string() + "'; echo \"exit=$?\"; cat '" + disk.string() +
        "/game_progress_setting.ini'; ls '" + disk.string() + "'";
    const ProgramRun run = runProgram({"-rm", "sh", "-c", script}, {}, "/usr/bin/unshare");
    EXPECT_THAT(run.out, HasSubstr("exit=1")) << run.err;
    EXPECT_THAT(run.out, HasSubstr("global.progress_counter = 3")) << "the old file must stay whole";
    EXPECT_THAT(run.out, ::testing::Not(HasSubstr(".tmp-"))) << "the temporary file must go";
    EXPECT_THAT(run.err, HasSubstr("Progress not saved"));
    EXPECT_THAT(run.err, HasSubstr("No space left on device"));
}

}  // namespace
}  // namespace regolith::testing
