#pragma once
// What the program adds to every room to make it an instrument: the pace (pause, step, slow
// motion, by key or by the on-screen bar), the readouts of each frame as series, and the graph
// overlay. Its keys and presses are the program's; the room never sees them:
//   P pause and resume, N one frame forward, H half speed, Q quarter speed, G the graph.
#include <optional>
#include <vector>

#include "engine/render/canvas.h"
#include "engine/runtime/input.h"
#include "engine/runtime/instruments/pace.h"
#include "engine/runtime/instruments/pace_bar.h"
#include "engine/runtime/instruments/readouts.h"

namespace regolith::runtime {

class Instruments {
  public:
    // Takes the program's own events out of the frame's and decides whether the room runs; when it
    // does, `roomEvents` holds what the room is handed (see Pace::hold).
    bool beginFrame(const std::vector<InputEvent>& events, std::vector<InputEvent>& roomEvents);
    // After the room drew, through its view at (viewX, viewY): its readouts of this frame.
    void roomDrew(const std::vector<render::DrawnText>& texts, float viewX, float viewY);
    // A new room starts running at full speed, with no series yet.
    void roomChanged();
    // Above the room's frame, every frame, whether the room ran or not.
    void drawOverlay(render::Canvas& canvas) const;

    const Pace& pace() const { return pace_; }
    bool graphShown() const { return graphShown_; }
    // The readouts of the last frame drawn (by the room before, until a new room draws).
    const std::vector<Readout>& readouts() const { return readouts_; }
    const ReadoutHistory& history() const { return history_; }

  private:
    // True when the event was the program's.
    bool take(const InputEvent& event);
    void press(PaceButton button);

    Pace pace_;
    std::optional<PaceButton> pressed_;  // from a press on the bar until the release, which is ours too
    bool graphShown_ = false;
    std::vector<Readout> readouts_;
    ReadoutHistory history_;
};

}  // namespace regolith::runtime
