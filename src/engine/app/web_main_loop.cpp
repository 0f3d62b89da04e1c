#ifdef __EMSCRIPTEN__
#include "engine/app/web_main_loop.h"

#include <emscripten.h>

#include "engine/app/frame_clock.h"
#include "engine/app/session.h"

namespace regolith::app {

namespace {

constexpr int kKeepRunning = -1;

// web_page.js defines what the page does with the result.
EM_JS(void, regolithFinished, (int code, int saved, double fps),
      { Module.regolithFinished(code, saved, fps); });

struct BrowserRun {
    std::unique_ptr<Session> session;
    FrameClock clock;
    long framesTimed = 0;
    double firstFrameMs = 0.0, lastFrameMs = 0.0;
};

double framesPerSecond(const BrowserRun& run) {
    const double span = run.lastFrameMs - run.firstFrameMs;
    return run.framesTimed > 1 && span > 0.0 ? 1000.0 * static_cast<double>(run.framesTimed - 1) / span : 0.0;
}

void stop(BrowserRun& run, int code) {
    emscripten_cancel_main_loop();
    // The session stays: its window is the page's canvas, which keeps showing the last frame.
    tellPageFinished(code, code == kExitDone && run.session->endedByGame(), framesPerSecond(run));
}

void frame(void* arg) {
    BrowserRun& run = *static_cast<BrowserRun*>(arg);
    const int code = exitCodeOf([&] {
        if (!run.session->running()) return run.session->finish();
        if (!run.clock.takeDueFrame(run.session->roomSpeed())) return kKeepRunning;
        run.session->runFrame();
        run.lastFrameMs = emscripten_get_now();
        if (run.framesTimed++ == 0) run.firstFrameMs = run.lastFrameMs;
        return run.session->running() ? kKeepRunning : run.session->finish();
    });
    if (code != kKeepRunning) stop(run, code);
}

}  // namespace

int tellPageFinished(int code, bool progressSaved, double fps) {
    regolithFinished(code, progressSaved ? 1 : 0, fps);
    return code;
}

int runInBrowser(std::unique_ptr<Session> session) {
    static BrowserRun run;
    run.session = std::move(session);
    // Called back at the display's refresh, in step with the page's compositing; the frame clock
    // lets through the frames that are due, so logic keeps the room's speed on any display.
    emscripten_set_main_loop_arg(frame, &run, 0, 0);
    return kExitDone;
}

}  // namespace regolith::app
#endif
