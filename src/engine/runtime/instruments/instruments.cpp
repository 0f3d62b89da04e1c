/*
 * Splits each frame's input between the program's own controls and the room, and records what the
 * room drew. A frame starts in beginFrame, whose remaining events go through the pace; when it
 * returns true the room is to run, and roomDrew then turns its texts into readouts and adds them
 * to the history. drawOverlay reads the same pace, pressed button and history without changing
 * them.
 */
#include "engine/runtime/instruments/instruments.h"

#include "engine/runtime/instruments/readout_graph.h"

namespace regolith::runtime {

bool Instruments::beginFrame(const std::vector<InputEvent>& events, std::vector<InputEvent>& roomEvents) {
    std::vector<InputEvent> forRoom;
    for (const InputEvent& e : events)
        if (!take(e)) forRoom.push_back(e);
    // Held only after every event went through take, so the pause state tested is the one this
    // frame's keys left: a P that pauses drops the frame's room events, even those listed before
    // it.
    pace_.hold(forRoom);
    if (!pace_.roomRunsNow()) return false;
    roomEvents = pace_.takeHeld();
    return true;
}

bool Instruments::take(const InputEvent& event) {
    using K = InputEvent::Kind;
    switch (event.kind) {
        case K::Key:
            if (event.key == "p")
                pace_.togglePause();
            else if (event.key == "n")
                pace_.step();
            else if (event.key == "h")
                pace_.toggleSpeed(Speed::Half);
            else if (event.key == "q")
                pace_.toggleSpeed(Speed::Quarter);
            else if (event.key == "g")
                graphShown_ = !graphShown_;
            else
                return false;
            return true;
        case K::Press:
            if (!event.hasPosition) return false;
            if (const auto button = paceButtonAt(event.x, event.y)) {
                pressed_ = button;
                press(*button);
                return true;
            }
            return false;
        case K::Release:
            // After a press on the bar the next release is taken wherever it happens; the room
            // would otherwise get a release without its press.
            if (!pressed_) return false;
            pressed_.reset();
            return true;
        default:
            return false;
    }
}

void Instruments::press(PaceButton button) {
    switch (button) {
        case PaceButton::Pause:
            pace_.togglePause();
            return;
        case PaceButton::Step:
            pace_.step();
            return;
        case PaceButton::Half:
            pace_.toggleSpeed(Speed::Half);
            return;
        case PaceButton::Quarter:
            pace_.toggleSpeed(Speed::Quarter);
            return;
    }
}

void Instruments::roomDrew(const std::vector<render::DrawnText>& texts, float viewX, float viewY) {
    readouts_ = readoutsOf(texts, viewX, viewY);
    history_.add(readouts_);
}

void Instruments::roomChanged() {
    pace_.reset();
    pressed_.reset();
    history_.clear();
}

void Instruments::drawOverlay(render::Canvas& canvas) const {
    canvas.beginOverlay();
    if (graphShown_) drawReadoutGraph(canvas, history_);
    drawPaceBar(canvas, pace_, pressed_);
    canvas.endOverlay();
}

}  // namespace regolith::runtime
