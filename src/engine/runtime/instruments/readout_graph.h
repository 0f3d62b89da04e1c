#pragma once
// The graph overlay: every series of the room over its last frames, one strip per series in the
// readout's own colour, each with its own scale, its name and its current value, on a dark panel
// at the field's right side.
namespace regolith::render {
class Canvas;
}

namespace regolith::runtime {

class ReadoutHistory;

void drawReadoutGraph(render::Canvas& canvas, const ReadoutHistory& history);

}  // namespace regolith::runtime
