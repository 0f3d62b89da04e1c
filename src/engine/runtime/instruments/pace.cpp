/*
 * Tells frame by frame whether the room runs, and keeps its input until it does. The caller holds
 * the frame's events first, then asks roomRunsNow once, since asking uses up a step or a count,
 * and takes the held events only on true.
 */
#include "engine/runtime/instruments/pace.h"

namespace regolith::runtime {

namespace {
int framesPerRoomFrame(Speed speed) {
    switch (speed) {
        case Speed::Full:
            return 1;
        case Speed::Half:
            return 2;
        case Speed::Quarter:
            return 4;
    }
    return 1;
}
}  // namespace

void Pace::step() {
    paused_ = true;
    ++stepsOwed_;
}

void Pace::toggleSpeed(Speed speed) {
    speed_ = speed_ == speed ? Speed::Full : speed;
    slowFrames_ = 0;
}

void Pace::reset() {
    paused_ = false;
    stepsOwed_ = 0;
    speed_ = Speed::Full;
    slowFrames_ = 0;
    held_.clear();
}

// At quarter speed counts 0, 4 and 8 run the room, 1 to 3 do not; paused frames leave the count
// alone.
bool Pace::roomRunsNow() {
    if (paused_) {
        if (stepsOwed_ == 0) return false;
        --stepsOwed_;
        return true;
    }
    // The first slowed frame runs the room at once, so a speed change never looks like a stall.
    return slowFrames_++ % framesPerRoomFrame(speed_) == 0;
}

void Pace::hold(const std::vector<InputEvent>& events) {
    if (paused_) return;
    held_.insert(held_.end(), events.begin(), events.end());
}

std::vector<InputEvent> Pace::takeHeld() {
    std::vector<InputEvent> events;
    events.swap(held_);
    return events;
}

}  // namespace regolith::runtime
