// Memory stays flat over a run of any length: after frame 1000, the resident size of a headless
// run never grows by more than 10 %. CI runs 20000 frames a room; REGOLITH_MEMORY_FRAMES=1000000
// gives the full soak (docs/robustness.md has the figures).
#include <gtest/gtest.h>
#include <unistd.h>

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

long framesToRun() {
    const char* asked = std::getenv("REGOLITH_MEMORY_FRAMES");
    return asked != nullptr ? std::atol(asked) : 20000;
}

class MemoryFlat : public ::testing::TestWithParam<std::string> {};

TEST_P(MemoryFlat, ResidentSizeStaysWithinTenPercentOfItsSizeAtFrameThousand) {
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "the address sanitizer's quarantine grows by design; the release build measures this";
#endif
    Scene s(GetParam());
    s.run(1000);
    const long atThousand = residentKilobytes();
    long largest = atThousand;
    long largestAt = 1000;
    const long frames = framesToRun();
    for (long done = 1000; done < frames && !s.game().ended();) {
        const long chunk = std::min(1000L, frames - done);
        s.run(chunk);
        done += chunk;
        if (const long now = residentKilobytes(); now > largest) {
            largest = now;
            largestAt = done;
        }
    }
    EXPECT_LE(largest, atThousand + atThousand / 10)
        << atThousand << " kB at frame 1000, " << largest << " kB at frame " << largestAt;
    RecordProperty("resident_kb_at_1000", static_cast<int>(atThousand));
    RecordProperty("resident_kb_largest", static_cast<int>(largest));
}

INSTANTIATE_TEST_SUITE_P(Order, MemoryFlat, ::testing::ValuesIn(roomOrder()),
                         [](const ::testing::TestParamInfo<std::string>& info) { return info.param; });

}  // namespace
}  // namespace regolith::testing
