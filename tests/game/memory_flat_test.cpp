// Memory stays flat over a run of any length: after frame 1000, the resident size of a headless
// run never grows by more than 10 %. CI runs every room for 20000 frames and one level room for a
// million, where a record of a few bytes a frame would already show;
// REGOLITH_MEMORY_FRAMES=1000000 runs every room that long (docs/robustness.md has the figures).
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>

#include "game/support/room_order.h"
#include "game/support/scene.h"

namespace regolith::testing {
namespace {

long residentKilobytes() {
    long pages = 0, resident = 0;
    std::ifstream("/proc/self/statm") >> pages >> resident;
    return resident * (::sysconf(_SC_PAGESIZE) / 1024);
}

long framesToRun(long fallback) {
    const char* asked = std::getenv("REGOLITH_MEMORY_FRAMES");
    return asked != nullptr ? std::atol(asked) : fallback;
}

void expectFlat(const std::string& room, long frames) {
    Scene s(room);
    s.run(1000);
    const long atThousand = residentKilobytes();
    long largest = atThousand;
    long largestAt = 1000;
    for (long done = 1000; done < frames && !s.game().ended();) {
        const long chunk = std::min(1000L, frames - done);
        s.run(chunk);
        done += chunk;
        if (const long now = residentKilobytes(); now > largest) {
            largest = now;
            largestAt = done;
        }
    }
    EXPECT_FALSE(s.game().ended()) << "the run ended at frame " << s.game().frame();
    EXPECT_LE(largest, atThousand + atThousand / 10)
        << atThousand << " kB at frame 1000, " << largest << " kB at frame " << largestAt;
    std::printf("%s: %ld kB resident at frame 1000, at most %ld kB (frame %ld) in %ld frames\n", room.c_str(),
                atThousand, largest, largestAt, s.game().frame());
}

#if defined(__SANITIZE_ADDRESS__)
// The address sanitizer's quarantine holds freed memory by design; the release build measures this.
constexpr bool kMeasurable = false;
#else
constexpr bool kMeasurable = true;
#endif

class MemoryFlat : public ::testing::TestWithParam<std::string> {};

TEST_P(MemoryFlat, ResidentSizeStaysWithinTenPercentOfItsSizeAtFrameThousand) {
    if (!kMeasurable) GTEST_SKIP() << "the sanitizer's quarantine grows by design";
    expectFlat(GetParam(), framesToRun(20000));
}

INSTANTIATE_TEST_SUITE_P(Order, MemoryFlat, ::testing::ValuesIn(roomOrder()),
                         [](const ::testing::TestParamInfo<std::string>& info) { return info.param; });

TEST(MemoryFlatLong, AMillionFramesOfALevelRoom) {
    if (!kMeasurable) GTEST_SKIP() << "the sanitizer's quarantine grows by design";
    expectFlat("room_space_robot_02", 1000000);
}

}  // namespace
}  // namespace regolith::testing
