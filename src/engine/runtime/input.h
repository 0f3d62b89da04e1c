#pragma once
// Input of one frame, from the window or from a script. The window gives positions on the field,
// which the game moves by the room's view; a script gives them in room pixels already.
#include <string>
#include <vector>

namespace regolith::runtime {

struct InputEvent {
    enum class Kind { Press, Release, Right, Middle, Move, Key };
    Kind kind = Kind::Move;
    float x = 0.0f, y = 0.0f;
    bool hasPosition = false;
    bool inRoomPixels = false;  // else field pixels, to which the view is added
    std::string key;            // lower-case key name
};

struct Pointer {
    float x = 0.0f, y = 0.0f;
    bool leftHeld = false;
};

}  // namespace regolith::runtime
