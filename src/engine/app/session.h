#pragma once
// One run of the game as the command line asks for it: the display, the game in its start room,
// the scripted input, and the dump and screenshot at the end. The loop around it belongs to the
// host: a plain loop on the desktop, the browser's frame callback on a web page.
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <vector>

#include "engine/app/app.h"
#include "engine/app/event_record.h"
#include "engine/app/options.h"
#include "engine/app/readout_table.h"
#include "engine/platform/input_script.h"
#include "engine/runtime/input.h"
#include "engine/runtime/script_player.h"

namespace regolith::render {
class Display;
}
namespace regolith::runtime {
class Game;
}

namespace regolith::app {

inline constexpr int kExitDone = 0;
inline constexpr int kExitContent = 1;
inline constexpr int kExitUsage = 2;

// A command line that names something that is not there (a room); exit code 2.
struct UsageError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

class Session {
  public:
    // Opens the display and builds the start room; throws UsageError, content::ContentError or
    // std::runtime_error.
    Session(Options options, const GameHooks& hooks, platform::InputScript script);
    ~Session();
    Session(const Session&) = delete;
    Session& operator=(const Session&) = delete;

    // False once the window was closed, the game ended itself or the frames asked for have run.
    bool running() const;
    // Takes the display's events and the script's, runs one frame and shows it.
    void runFrame();
    // True when the game itself ended the program (Backspace), which saves the progress first.
    bool endedByGame() const;
    int roomSpeed() const;
    long frame() const;
    const Options& options() const { return options_; }
    // Writes the dump, screenshot, readouts and record asked for; returns the exit code.
    int finish();

  private:
    Options options_;
    std::unique_ptr<render::Display> display_;
    std::unique_ptr<runtime::Game> game_;
    runtime::ScriptPlayer player_;
    std::vector<runtime::InputEvent> events_;
    std::optional<ReadoutTable> readouts_;
    std::optional<EventRecord> record_;
    bool quit_ = false;
};

// Runs `body` and turns what it throws into the program's exit code, with the message on stderr.
int exitCodeOf(const std::function<int()>& body);

}  // namespace regolith::app
