#include "game/support/plain_levels.h"

#include <cstdlib>

namespace regolith::testing {

namespace {

std::filesystem::path& copyFolder() {
    static std::filesystem::path folder;
    return folder;
}

void removeCopy() {
    std::error_code ignored;
    std::filesystem::remove_all(copyFolder(), ignored);
}

const std::filesystem::path& plainContent() {
    if (copyFolder().empty()) {
        const std::filesystem::path source(REGOLITH_SOURCE_DIR);
        copyFolder() = makeTempDir("regolith-plain-levels");
        std::filesystem::copy(source / "content", copyFolder(), std::filesystem::copy_options::recursive);
        // A folder copied with any option but none or recursive copies nothing of what it holds,
        // and silently: the plain rooms would be the designed ones.
        std::filesystem::copy(source / "tests/game/data/plain_levels", copyFolder() / "rooms",
                              std::filesystem::copy_options::overwrite_existing |
                                  std::filesystem::copy_options::recursive);
        std::atexit(removeCopy);
    }
    return copyFolder();
}

}  // namespace

SceneOptions plainLevels(SceneOptions base) {
    base.contentDir = plainContent();
    return base;
}

}  // namespace regolith::testing
