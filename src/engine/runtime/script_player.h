#pragma once
// Plays a parsed input script into the frames of a run: each frame takes the events whose FRAME
// has come.
#include <cstddef>
#include <vector>

#include "engine/platform/input_script.h"
#include "engine/runtime/input.h"

namespace regolith::runtime {

InputEvent toInputEvent(const platform::ScriptEvent& event);
// The script line's event for an event of a frame, so that a run can be written down and replayed.
platform::ScriptEvent toScriptEvent(const InputEvent& event, long frame);

class ScriptPlayer {
  public:
    ScriptPlayer() = default;
    explicit ScriptPlayer(platform::InputScript script) : script_(std::move(script)) {}
    // Appends the events due at `frame` (and any earlier ones not yet played) to `out`.
    void eventsFor(long frame, std::vector<InputEvent>& out);

  private:
    platform::InputScript script_;
    std::size_t next_ = 0;
};

}  // namespace regolith::runtime
