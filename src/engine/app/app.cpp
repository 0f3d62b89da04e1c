#include "engine/app/app.h"

#include <SDL.h>

#include <cstdio>
#include <fstream>
#include <iostream>

#include "engine/app/content_paths.h"
#include "engine/app/dump.h"
#include "engine/app/options.h"
#include "engine/content/content_error.h"
#include "engine/platform/input_script.h"
#include "engine/render/display.h"
#include "engine/runtime/game.h"
#include "engine/runtime/script_player.h"

namespace regolith::app {

namespace {

constexpr int kExitDone = 0;
constexpr int kExitContent = 1;
constexpr int kExitUsage = 2;

// Turns the display's events into the frame's input events.
class InputCollector : public render::EventSink {
  public:
    explicit InputCollector(std::vector<runtime::InputEvent>& out) : out_(out) {}
    void onKey(const std::string& name) override {
        runtime::InputEvent e;
        e.kind = runtime::InputEvent::Kind::Key;
        e.key = name;
        out_.push_back(e);
    }
    void onPointerPress(render::PointerButton button, float x, float y) override {
        using K = runtime::InputEvent::Kind;
        add(button == render::PointerButton::Left    ? K::Press
            : button == render::PointerButton::Right ? K::Right
                                                     : K::Middle,
            x, y);
    }
    void onPointerRelease(render::PointerButton button, float x, float y) override {
        if (button == render::PointerButton::Left) add(runtime::InputEvent::Kind::Release, x, y);
    }
    void onPointerMove(float x, float y) override { add(runtime::InputEvent::Kind::Move, x, y); }

  private:
    void add(runtime::InputEvent::Kind kind, float x, float y) {
        runtime::InputEvent e;
        e.kind = kind;
        e.x = x;
        e.y = y;
        e.hasPosition = true;
        out_.push_back(e);
    }
    std::vector<runtime::InputEvent>& out_;
};

// Keeps logic at the room's speed whatever the display's refresh rate: a frame runs when its
// time has come; after a long stall the clock catches up instead of racing to make up frames.
class FrameClock {
  public:
    void waitForNextFrame(int framesPerSecond) {
        const Uint64 ticksPerSecond = SDL_GetPerformanceFrequency();
        const Uint64 period =
            ticksPerSecond / static_cast<Uint64>(framesPerSecond > 0 ? framesPerSecond : 60);
        Uint64 now = SDL_GetPerformanceCounter();
        if (next_ == 0 || now > next_ + 5 * period) next_ = now;
        while (now < next_) {
            const Uint64 left = next_ - now;
            if (left * 1000 / ticksPerSecond > 1)
                SDL_Delay(static_cast<Uint32>(left * 1000 / ticksPerSecond - 1));
            now = SDL_GetPerformanceCounter();
        }
        next_ += period;
    }

  private:
    Uint64 next_ = 0;
};

bool writeDump(const std::string& target, const nlohmann::json& dump) {
    if (target == "-") {
        std::cout << dump.dump(2) << '\n';
        return true;
    }
    std::ofstream out(target);
    out << dump.dump(2) << '\n';
    return static_cast<bool>(out);
}

int startRoomIndex(const Options& o, const runtime::Game& game) {
    if (o.roomName) return game.roomIndex(*o.roomName);
    if (o.roomIndex) return *o.roomIndex < game.roomCount() ? *o.roomIndex : -1;
    return 0;
}

int runGame(const Options& o, const GameHooks& hooks, platform::InputScript script) {
    if (o.headless && SDL_getenv("SDL_VIDEODRIVER") == nullptr) SDL_setenv("SDL_VIDEODRIVER", "offscreen", 1);
    render::Display display(o.headless, o.noPixels, "Regolith");

    runtime::GameOptions gameOptions;
    gameOptions.contentDir = o.contentDir ? std::filesystem::path(*o.contentDir) : defaultContentDir();
    gameOptions.settingsDir = o.settingsDir ? std::filesystem::path(*o.settingsDir) : defaultSettingsDir();
    gameOptions.seed = o.seed;
    gameOptions.interactive = !o.headless;
    gameOptions.checkRoom = hooks.checkRoom;
    runtime::TypeRegistry types;
    hooks.registerTypes(types);
    runtime::Game game(gameOptions, std::move(types), hooks.makeState(), display.canvas());

    const int start = startRoomIndex(o, game);
    if (start < 0) {
        std::cerr << "regolith: no such room: "
                  << (o.roomName ? *o.roomName : std::to_string(o.roomIndex.value_or(-1))) << '\n';
        return kExitUsage;
    }
    game.start(start);

    FrameClock clock;
    runtime::ScriptPlayer player(std::move(script));
    std::vector<runtime::InputEvent> events;
    bool quit = false;
    while (!quit && !game.ended() && (!o.frames || game.frame() < *o.frames)) {
        events.clear();
        InputCollector collector(events);
        if (!display.pollEvents(collector)) quit = true;
        player.eventsFor(game.frame() + 1, events);
        game.runFrame(events);
        display.present();
        if (!o.headless) clock.waitForNextFrame(game.room().speed());
    }

    int code = kExitDone;
    if (o.dumpFile && !writeDump(*o.dumpFile, makeDump(game, o.profile))) {
        std::cerr << "regolith: cannot write the dump to " << *o.dumpFile << '\n';
        code = kExitContent;
    }
    if (o.screenshotFile && !display.saveScreenshot(*o.screenshotFile)) {
        std::cerr << "regolith: cannot write the screenshot to " << *o.screenshotFile << '\n';
        code = kExitContent;
    }
    return code;
}

}  // namespace

int run(const std::vector<std::string>& args, const GameHooks& hooks) {
    const ParsedOptions parsed = parseOptions(args);
    if (!parsed.error.empty()) {
        std::cerr << "regolith: " << parsed.error << "\n" << usage();
        return kExitUsage;
    }
    if (parsed.options.help) {
        std::cout << usage();
        return kExitDone;
    }
    platform::InputScript script;
    if (parsed.options.inputFile) {
        script = platform::loadInputScript(*parsed.options.inputFile);
        if (!script.error.empty()) {
            std::cerr << "regolith: " << script.error << '\n';
            return kExitUsage;
        }
    }
    try {
        return runGame(parsed.options, hooks, std::move(script));
    } catch (const content::ContentError& e) {
        std::cerr << "regolith: " << e.what() << '\n';
        return kExitContent;
    } catch (const std::exception& e) {
        std::cerr << "regolith: " << e.what() << '\n';
        return kExitContent;
    }
}

}  // namespace regolith::app
