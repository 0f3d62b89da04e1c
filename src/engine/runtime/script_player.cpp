/*
 * Converts between script events and input events, and feeds a script into the frames of a run.
 * The two conversions mirror each other, so a new kind of event needs a case in both. The frame
 * number exists only on the script side: playback uses it to choose events, and recording gets it
 * from the caller.
 */
#include "engine/runtime/script_player.h"

namespace regolith::runtime {

InputEvent toInputEvent(const platform::ScriptEvent& s) {
    using A = platform::ScriptEvent::Action;
    using K = InputEvent::Kind;
    InputEvent e;
    switch (s.action) {
        case A::Press:
            e.kind = K::Press;
            break;
        case A::Release:
            e.kind = K::Release;
            break;
        case A::Right:
            e.kind = K::Right;
            break;
        case A::Middle:
            e.kind = K::Middle;
            break;
        case A::Move:
            e.kind = K::Move;
            break;
        case A::Key:
            e.kind = K::Key;
            break;
    }
    e.x = s.x;
    e.y = s.y;
    e.hasPosition = s.hasPosition;
    // toScriptEvent() writes x and y without this flag, so recorded positions come back as room
    // pixels.
    e.inRoomPixels = true;
    e.key = s.key;
    return e;
}

platform::ScriptEvent toScriptEvent(const InputEvent& e, long frame) {
    using A = platform::ScriptEvent::Action;
    using K = InputEvent::Kind;
    platform::ScriptEvent s;
    s.frame = frame;
    switch (e.kind) {
        case K::Press:
            s.action = A::Press;
            break;
        case K::Release:
            s.action = A::Release;
            break;
        case K::Right:
            s.action = A::Right;
            break;
        case K::Middle:
            s.action = A::Middle;
            break;
        case K::Move:
            s.action = A::Move;
            break;
        case K::Key:
            s.action = A::Key;
            break;
    }
    s.x = e.x;
    s.y = e.y;
    s.hasPosition = e.hasPosition;
    s.key = e.key;
    return s;
}

void ScriptPlayer::eventsFor(long frame, std::vector<InputEvent>& out) {
    // Stops at the first event still to come, so the script must be in rising frame order. With
    // events at frames 1, 1 and 4, a call for frame 3 takes two and a call for frame 5 takes the
    // last.
    while (next_ < script_.events.size() && script_.events[next_].frame <= frame)
        out.push_back(toInputEvent(script_.events[next_++]));
}

}  // namespace regolith::runtime
