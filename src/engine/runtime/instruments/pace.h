#pragma once
// Pause, single step and slow motion for whatever room runs. The pace decides, frame by frame,
// whether the room runs at all; a frame in which it does not runs no timers, handlers, physics or
// drawing of the room, so the room's frame and its texts stay exactly as they were.
#include <vector>

#include "engine/runtime/input.h"

namespace regolith::runtime {

enum class Speed { Full, Half, Quarter };

class Pace {
  public:
    bool paused() const { return paused_; }
    Speed speed() const { return speed_; }
    void togglePause() { paused_ = !paused_; }
    // One frame forward; a running room pauses after it.
    void step();
    // Half or quarter speed; asking for the speed in force gives full speed back.
    void toggleSpeed(Speed speed);
    // Back to full speed and running, as every room starts.
    void reset();

    // Whether the room runs in the frame about to start; counts the frame either way.
    bool roomRunsNow();

    // What the room is handed when it runs: the events held since it last ran (slow motion holds
    // them, so that no press is lost), then this frame's. While paused the room takes none.
    void hold(const std::vector<InputEvent>& events);
    std::vector<InputEvent> takeHeld();

  private:
    bool paused_ = false;
    int stepsOwed_ = 0;
    Speed speed_ = Speed::Full;
    long slowFrames_ = 0;  // frames since full speed ended
    std::vector<InputEvent> held_;
};

}  // namespace regolith::runtime
