#pragma once
// Keeps logic at the room's speed whatever the display's refresh rate: a frame runs when its time
// has come; after a long stall the clock catches up instead of racing to make up frames.
#include <cstdint>

namespace regolith::app {

class FrameClock {
  public:
    // Blocks until the next frame is due, then counts it as taken.
    void waitForNextFrame(int framesPerSecond);
    // For loops that the host calls back (the browser's): true, and the frame counted as taken,
    // when it is due now; false when it is not due yet.
    bool takeDueFrame(int framesPerSecond);

  private:
    // Performance-counter ticks until the next frame is due, 0 when it is due now.
    std::uint64_t ticksUntilDue(int framesPerSecond);

    std::uint64_t next_ = 0;
    std::uint64_t period_ = 0;
};

}  // namespace regolith::app
