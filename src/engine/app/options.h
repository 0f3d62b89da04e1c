/*
 * Carries the parsed command line to the session as plain data; an unset optional means that the
 * option was not given.
 */
#pragma once
// The program's command line.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace regolith::app {

struct Options {
    std::optional<std::string> roomName;
    // Read only when roomName is unset, so a name wins over an index.
    std::optional<int> roomIndex;
    bool headless = false;
    // The run stops once the game's frame count reaches this number; unset means no limit.
    std::optional<long> frames;
    std::optional<std::string> inputFile;
    std::optional<std::string> dumpFile;  // "-" for standard output
    std::optional<std::string> screenshotFile;
    bool profile = false;
    bool dumpParticles = false;
    bool noPixels = false;
    std::optional<std::string> readoutsFile;
    std::optional<std::string> recordFile;
    std::optional<std::string> settingsDir;
    std::optional<std::string> contentDir;
    std::uint64_t seed = 1;
    bool help = false;
};

struct ParsedOptions {
    Options options;
    std::string error;  // empty when the command line is good
};

ParsedOptions parseOptions(const std::vector<std::string>& args);
const char* usage();

}  // namespace regolith::app
