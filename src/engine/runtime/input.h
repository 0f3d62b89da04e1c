#pragma once
// Input of one frame, from the window or from a script, in room pixels.
#include <string>
#include <vector>

namespace regolith::runtime {

struct InputEvent {
    enum class Kind { Press, Release, Right, Middle, Move, Key };
    Kind kind = Kind::Move;
    float x = 0.0f, y = 0.0f;
    bool hasPosition = false;
    std::string key;  // lower-case key name
};

struct Pointer {
    float x = 0.0f, y = 0.0f;
    bool leftHeld = false;
};

}  // namespace regolith::runtime
