#pragma once
// Scripted input for headless runs and tests: one event a line, "FRAME ACTION [X Y]" with ACTION
// press, release, click, right, middle, move, or "key NAME" (NAME may be several words, as SDL
// names some keys: "left shift"). '#' starts a comment. FRAME counts frames from the start of the
// run, across rooms, from 1.
#include <cstdint>
#include <string>
#include <vector>

namespace regolith::platform {

struct ScriptEvent {
    enum class Action { Press, Release, Right, Middle, Move, Key };
    std::int64_t frame = 0;
    Action action = Action::Move;
    float x = 0.0f;
    float y = 0.0f;
    bool hasPosition = false;
    std::string key;  // lower-case key name, for Action::Key
};

struct InputScript {
    std::vector<ScriptEvent> events;  // sorted by frame, stable
    std::string error;                // "FILE:LINE: what is wrong", empty when the script is good
};

// `name` only labels error messages. A click becomes a press and a release one frame later.
InputScript parseInputScript(const std::string& text, const std::string& name);
InputScript loadInputScript(const std::string& path);

// The line that parseInputScript reads back as exactly this event, coordinates included; empty
// for an event that no line can hold (a key whose name holds '#', which starts a comment).
std::string formatScriptEvent(const ScriptEvent& event);

}  // namespace regolith::platform
