#include "engine/app/stop_signals.h"

#include <SDL.h>
#include <signal.h>

namespace regolith::app {

namespace {

volatile sig_atomic_t caught = 0;

extern "C" void noteStopSignal(int signal) {
    caught = signal;
}

}  // namespace

void catchStopSignals() {
    // SDL would turn them into a quit event, which ends the run as if its window were closed.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    caught = 0;
    struct sigaction action {};
    action.sa_handler = noteStopSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESETHAND;  // the second one is not caught
    sigaction(SIGINT, &action, nullptr);
    sigaction(SIGTERM, &action, nullptr);
}

int stopSignal() {
    return caught;
}

}  // namespace regolith::app
