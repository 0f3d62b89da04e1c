/*
 * Builds one run from the options and carries it frame by frame to its exit code. The constructor
 * opens the display first, because the game draws on its canvas, and then starts the game in the
 * chosen room. The host calls runFrame() while running() holds and finish() afterwards. Within a
 * frame, one shared event list is filled, recorded if asked for, and handed to the game.
 */
#include "engine/app/session.h"

#include <SDL.h>

#include <fstream>
#include <iostream>

#include "engine/app/content_paths.h"
#include "engine/app/dump.h"
#include "engine/app/stop_signals.h"
#include "engine/content/content_error.h"
#include "engine/platform/printable_text.h"
#include "engine/render/display.h"
#include "engine/runtime/game.h"

namespace regolith::app {

namespace {

// Turns the display's events into the frame's input events.
class InputCollector : public render::EventSink {
  public:
    // Appends to the caller's list in order of arrival; the list must outlive the collector.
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
        // Only the left button has a release event; the right and middle buttons give just their
        // press.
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

bool writeDump(const std::string& target, const nlohmann::json& dump) {
    if (target == "-") {
        std::cout << dump.dump(2) << '\n';
        return true;
    }
    std::ofstream out(target);
    out << dump.dump(2) << '\n';
    return static_cast<bool>(out);
}

// A name comes first, then an index, then room 0. A negative result means there is no such room:
// with 5 rooms, index 5 gives -1, and a negative index passes through to the same check in the
// constructor.
int startRoomIndex(const Options& o, const runtime::Game& game) {
    if (o.roomName) return game.roomIndex(*o.roomName);
    if (o.roomIndex) return *o.roomIndex < game.roomCount() ? *o.roomIndex : -1;
    return 0;
}

}  // namespace

Session::Session(Options options, const GameHooks& hooks, platform::InputScript script)
    : options_(std::move(options)), player_(std::move(script)) {
    // The parameter has been moved from by now, so the rest of the constructor reads the member.
    const Options& o = options_;
#ifndef __EMSCRIPTEN__
    // SDL looks at this variable when its video starts, so it is set before the display is made. A
    // driver already named in the environment is kept.
    if (o.headless && SDL_getenv("SDL_VIDEODRIVER") == nullptr) SDL_setenv("SDL_VIDEODRIVER", "offscreen", 1);
#endif
    display_ = std::make_unique<render::Display>(o.headless, o.noPixels, "Regolith");

    runtime::GameOptions gameOptions;
    gameOptions.contentDir = o.contentDir ? std::filesystem::path(*o.contentDir) : defaultContentDir();
    gameOptions.settingsDir = o.settingsDir ? std::filesystem::path(*o.settingsDir) : defaultSettingsDir();
    gameOptions.seed = o.seed;
    gameOptions.interactive = !o.headless;
    gameOptions.profile = o.profile;
    gameOptions.showOverlay = !o.headless;
    gameOptions.checkRoom = hooks.checkRoom;
    // The hooks fill the registry before it is moved into the game.
    runtime::TypeRegistry types;
    hooks.registerTypes(types);
    game_ =
        std::make_unique<runtime::Game>(gameOptions, std::move(types), hooks.makeState(), display_->canvas());

    // The room can be looked up only now, since its name and the room count are known to the game.
    const int start = startRoomIndex(o, *game_);
    if (start < 0)
        throw UsageError("no such room: " + (o.roomName ? platform::printable(*o.roomName)
                                                        : std::to_string(o.roomIndex.value_or(-1))));
    game_->start(start);
    if (o.readoutsFile) readouts_.emplace();
    if (o.recordFile) record_.emplace(*o.recordFile);
}

// The game goes before the display whose canvas it draws on.
Session::~Session() {
    game_.reset();
}

bool Session::running() const {
    // With a limit of 3 this still holds at frame 2 and fails at frame 3.
    return !quit_ && !game_->ended() && stopSignal() == 0 &&
           (!options_.frames || game_->frame() < *options_.frames);
}

void Session::runFrame() {
    events_.clear();
    InputCollector collector(events_);
    // A closed window does not cut this frame short; running() sees the flag afterwards.
    if (!display_->pollEvents(collector)) quit_ = true;
    // Taken before the game runs, so the script, the record and the readouts all use the same
    // number for this frame.
    const long frame = game_->frame() + 1;
    player_.eventsFor(frame, events_);
    // Recorded after the script player has had the list, so the record holds the same events that
    // the game gets.
    if (record_) record_->add(frame, events_);
    game_->runFrame(events_);
    if (readouts_) readouts_->addFrame(frame, game_->instruments().readouts());
    display_->present();
}

bool Session::endedByGame() const {
    return game_->ended();
}

int Session::roomSpeed() const {
    return game_->room().speed();
}

long Session::frame() const {
    return game_->frame();
}

int Session::finish() {
    // A failed output only changes the code; the outputs after it are still attempted.
    int code = game_->failed() ? kExitContent : kExitDone;
    if (options_.dumpFile &&
        !writeDump(*options_.dumpFile, makeDump(*game_, {options_.profile, options_.dumpParticles}))) {
        std::cerr << "regolith: cannot write the dump to " << *options_.dumpFile << '\n';
        code = kExitContent;
    }
    if (options_.screenshotFile) game_->drawOverlay();
    if (options_.screenshotFile && !display_->saveScreenshot(*options_.screenshotFile)) {
        std::cerr << "regolith: cannot write the screenshot to " << *options_.screenshotFile << '\n';
        code = kExitContent;
    }
    if (readouts_ && !readouts_->write(*options_.readoutsFile)) {
        std::cerr << "regolith: cannot write the readouts to " << *options_.readoutsFile << '\n';
        code = kExitContent;
    }
    if (record_ && !record_->close()) {
        std::cerr << "regolith: cannot write the record to " << *options_.recordFile << '\n';
        code = kExitContent;
    }
    // Tested last, so the outputs are written first, and a stop signal then overrides the other
    // codes: SIGINT, number 2, gives 130.
    if (const int signal = stopSignal(); signal != 0) return 128 + signal;
    return code;
}

int exitCodeOf(const std::function<int()>& body) {
    // UsageError derives from std::exception, so its handler has to stand first; otherwise a wrong
    // room name would give kExitContent.
    try {
        return body();
    } catch (const UsageError& e) {
        std::cerr << "regolith: " << e.what() << '\n';
        return kExitUsage;
    } catch (const std::exception& e) {
        // Content faults and runtime failures alike name the file and the place in their message.
        std::cerr << "regolith: " << e.what() << '\n';
        return kExitContent;
    }
}

}  // namespace regolith::app
