// The settings reader on any file: it never crashes, never takes a non-number for progress, and a
// number it reads is written back so that it reads the same.
#include <unistd.h>

#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>

#include "engine/platform/settings_store.h"
#include "fuzz_check.h"

using namespace regolith;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const std::filesystem::path file = [] {
        // Memory, where there is a file system in it: the target writes a file for every input.
        const std::filesystem::path base =
            std::filesystem::is_directory("/dev/shm") ? "/dev/shm" : std::filesystem::temp_directory_path();
        const auto dir = base / ("regolith-fuzz-settings-" + std::to_string(::getpid()));
        std::filesystem::create_directories(dir);
        return dir / "game_progress_setting.ini";
    }();
    std::ofstream(file, std::ios::binary | std::ios::trunc)
        .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    platform::SettingsStore store(file);
    fuzz::requirePrintable(store.readProblem());
    const double value = store.readNumber("Settings", "global.progress_counter", 1);
    fuzz::require(std::isfinite(value), "a progress that is no finite number");
    double again = 0;
    fuzz::require(platform::parseStoredNumber(platform::spellNumber(value).c_str(), again) && again == value,
                  "a number that does not read back the same");
    store.writeNumber("Settings", "global.progress_counter", value);
    return 0;
}
