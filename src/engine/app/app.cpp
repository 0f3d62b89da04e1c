#include "engine/app/app.h"

#include <iostream>

#include "engine/app/frame_clock.h"
#include "engine/app/options.h"
#include "engine/app/session.h"
#include "engine/app/stop_signals.h"
#include "engine/app/web_main_loop.h"
#include "engine/platform/input_script.h"

namespace regolith::app {

#ifndef __EMSCRIPTEN__
namespace {

int runOnDesktop(Session& session) {
    FrameClock clock;
    while (session.running()) {
        session.runFrame();
        if (!session.options().headless) clock.waitForNextFrame(session.roomSpeed());
    }
    return session.finish();
}

}  // namespace
#endif

namespace {

// Parses the command line and builds the start room; leaves `session` empty and returns the exit
// code when the run ends before its first frame.
int startSession(const std::vector<std::string>& args, const GameHooks& hooks,
                 std::unique_ptr<Session>& session) {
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
    return exitCodeOf([&] {
        session = std::make_unique<Session>(parsed.options, hooks, std::move(script));
        return kExitDone;
    });
}

}  // namespace

int run(const std::vector<std::string>& args, const GameHooks& hooks) {
#ifndef __EMSCRIPTEN__
    // First of all, so that a signal at any moment of the run ends it the same way.
    catchStopSignals();
#endif
    std::unique_ptr<Session> session;
    const int code = startSession(args, hooks, session);
#ifdef __EMSCRIPTEN__
    if (!session) return tellPageFinished(code, false, 0.0);
    return runInBrowser(std::move(session));
#else
    if (!session) return code;
    return exitCodeOf([&] { return runOnDesktop(*session); });
#endif
}

}  // namespace regolith::app
