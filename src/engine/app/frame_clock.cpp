#include "engine/app/frame_clock.h"

#include <SDL.h>

namespace regolith::app {

std::uint64_t FrameClock::ticksUntilDue(int framesPerSecond) {
    const std::uint64_t ticksPerSecond = SDL_GetPerformanceFrequency();
    period_ = ticksPerSecond / static_cast<std::uint64_t>(framesPerSecond > 0 ? framesPerSecond : 60);
    const std::uint64_t now = SDL_GetPerformanceCounter();
    if (next_ == 0 || now > next_ + 5 * period_) next_ = now;
    return now < next_ ? next_ - now : 0;
}

void FrameClock::waitForNextFrame(int framesPerSecond) {
    const std::uint64_t ticksPerSecond = SDL_GetPerformanceFrequency();
    for (std::uint64_t left = ticksUntilDue(framesPerSecond); left > 0;
         left = ticksUntilDue(framesPerSecond)) {
        if (left * 1000 / ticksPerSecond > 1)
            SDL_Delay(static_cast<Uint32>(left * 1000 / ticksPerSecond - 1));
    }
    next_ += period_;
}

bool FrameClock::takeDueFrame(int framesPerSecond) {
    // Callbacks at the display's rate come with some jitter; one a little early still takes the
    // frame, or a 60 Hz display would drop frames of a 60 fps room.
    if (ticksUntilDue(framesPerSecond) > period_ / 4) return false;
    next_ += period_;
    return true;
}

}  // namespace regolith::app
