// Frame time of every room of the room order, run headless for a fixed number of frames, without
// rasterising (draw handlers run and texts are recorded) and with it (the software renderer that
// headless runs use, a stand-in for a weak GPU). Writes a Markdown table of the median and 90th
// percentile per room and per phase to standard output: physics (the Box2D step), fluid (the
// particle step), draw (every draw handler) and frame (the whole frame), as --profile records them,
// and present (handing the frame to the display, outside the game's frame). The software renderer
// queues work and may rasterise it when the frame is presented, so a room whose drawing never
// reads back a target shows its cost there rather than under draw.
//
//   room_bench [--frames N] [--pixels|--no-pixels] [--room NAME]
//
// Without --pixels or --no-pixels both modes run, one table each. The first frames of a room build
// it and fill its caches; they are counted like any other, as a player would see them.
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/display.h"
#include "engine/runtime/game.h"
#include "game_types.h"

namespace {

using namespace regolith;

constexpr std::string_view kPhases[] = {"physics", "fluid", "draw", "frame"};
constexpr std::string_view kPresent = "present";

struct Percentiles {
    double median = 0.0, p90 = 0.0;
};

Percentiles percentiles(std::vector<double> ms) {
    if (ms.empty()) return {};
    std::sort(ms.begin(), ms.end());
    return {ms[ms.size() / 2], ms[ms.size() * 9 / 10]};
}

// Runs one room from a fresh game, so that no room inherits another's state.
std::vector<Percentiles> runRoom(const std::string& room, int frames, bool pixels,
                                 const std::filesystem::path& settings) {
    render::Display display(true, !pixels, "room_bench");
    const app::GameHooks hooks = gameHooks();
    runtime::TypeRegistry types;
    hooks.registerTypes(types);
    runtime::GameOptions options;
    options.contentDir = std::filesystem::path(REGOLITH_SOURCE_DIR) / "content";
    options.settingsDir = settings;
    options.profile = true;
    runtime::Game game(options, std::move(types), hooks.makeState(), display.canvas());
    game.start(game.roomIndex(room));
    const std::vector<runtime::InputEvent> none;
    std::vector<double> present;
    for (int i = 0; i < frames && !game.ended(); ++i) {
        game.runFrame(none);
        const auto start = std::chrono::steady_clock::now();
        display.present();
        present.push_back(
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    }
    std::vector<Percentiles> out;
    for (const std::string_view phase : kPhases) {
        const auto found = game.profile().phases().find(phase);
        out.push_back(found == game.profile().phases().end()
                          ? Percentiles{}
                          : Percentiles{found->second.median(), found->second.percentile(0.9)});
    }
    out.push_back(percentiles(std::move(present)));
    return out;
}

void printTable(const std::vector<std::string>& rooms, int frames, bool pixels,
                const std::filesystem::path& settings) {
    std::printf("\n%s, %d frames per room, ms per frame (median / 90th percentile)\n\n",
                pixels ? "With pixels" : "Without pixels", frames);
    std::printf("| room |");
    for (const std::string_view phase : kPhases)
        std::printf(" %.*s |", static_cast<int>(phase.size()), phase.data());
    std::printf(" %.*s |", static_cast<int>(kPresent.size()), kPresent.data());
    std::printf("\n|---|");
    for (std::size_t i = 0; i <= std::size(kPhases); ++i) std::printf("---|");
    std::printf("\n");
    for (const std::string& room : rooms) {
        const std::vector<Percentiles> times = runRoom(room, frames, pixels, settings);
        std::printf("| %s |", room.c_str());
        for (const Percentiles& t : times) std::printf(" %.2f / %.2f |", t.median, t.p90);
        std::printf("\n");
        std::fflush(stdout);
    }
}

int usage() {
    std::cerr << "usage: room_bench [--frames N] [--pixels|--no-pixels] [--room NAME]\n";
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    int frames = 600;
    bool withPixels = true, withoutPixels = true;
    std::string onlyRoom;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        if (a == "--frames" && i + 1 < argc) {
            frames = std::atoi(argv[++i]);
            if (frames <= 0) return usage();
        } else if (a == "--pixels") {
            withoutPixels = false;
        } else if (a == "--no-pixels") {
            withPixels = false;
        } else if (a == "--room" && i + 1 < argc) {
            onlyRoom = argv[++i];
        } else {
            return usage();
        }
    }
    if (std::getenv("SDL_VIDEODRIVER") == nullptr) setenv("SDL_VIDEODRIVER", "offscreen", 1);
    if (std::getenv("SDL_AUDIODRIVER") == nullptr) setenv("SDL_AUDIODRIVER", "dummy", 1);

    // Rooms may write progress; keep that out of the player's own settings.
    const std::filesystem::path settings =
        std::filesystem::temp_directory_path() / ("regolith-room-bench-" + std::to_string(getpid()));
    std::filesystem::create_directories(settings);

    std::vector<std::string> rooms;
    {
        render::Display display(true, true, "room_bench");
        const app::GameHooks hooks = gameHooks();
        runtime::TypeRegistry types;
        hooks.registerTypes(types);
        runtime::GameOptions options;
        options.contentDir = std::filesystem::path(REGOLITH_SOURCE_DIR) / "content";
        options.settingsDir = settings;
        runtime::Game game(options, std::move(types), hooks.makeState(), display.canvas());
        for (int i = 0; i < game.roomCount(); ++i) {
            if (onlyRoom.empty() || game.roomName(i) == onlyRoom) rooms.push_back(game.roomName(i));
        }
    }
    if (rooms.empty()) {
        std::cerr << "room_bench: no such room: " << onlyRoom << '\n';
        return 2;
    }
    if (withoutPixels) printTable(rooms, frames, false, settings);
    if (withPixels) printTable(rooms, frames, true, settings);
    std::error_code ignored;
    std::filesystem::remove_all(settings, ignored);
    return 0;
}
