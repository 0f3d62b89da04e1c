#pragma once
// Readouts as series. A scene writes each readout as one text at a fixed place, a fixed label and
// then the number ("Num is 42"), or the number alone; so the texts a frame drew are all it takes
// to know its readouts, whatever the scene. A readout is named by its label, or by its place when
// it has none; a unit may follow the number ("1.47 smxsm"). A text that does not end in a number
// (or a number and its unit) is no readout in that frame.
#include <cstddef>
#include <string>
#include <vector>

#include "engine/base/rgb.h"
#include "engine/render/canvas.h"

namespace regolith::runtime {

struct Readout {
    std::string name;
    std::string value;  // the number as the scene wrote it: a plain decimal
    double number = 0.0;
    Rgb color;
};

// The readouts among a frame's texts, in draw order. A name met twice in one frame gets " (2)",
// " (3)" … in draw order, so that each readout stays a series of its own. Texts are drawn at room
// positions; a readout without a label is named by its place on the screen, the room's view
// (`viewX`, `viewY`) taken off, so that it stays one series while the view moves; a text off the
// screen is no readout.
std::vector<Readout> readoutsOf(const std::vector<render::DrawnText>& texts, float viewX = 0.0f,
                                float viewY = 0.0f);

// The last frames of every series of one room, for the graph.
class ReadoutHistory {
  public:
    static constexpr std::size_t kFrames = 600;

    struct Series {
        std::string name;
        Rgb color;
        std::vector<double> values;  // kFrames slots, oldest first once full; NaN where absent
        std::string now;             // the last frame's value as the scene wrote it; empty if absent
    };

    // One frame of the room, with the readouts it drew.
    void add(const std::vector<Readout>& readouts);
    void clear();
    const std::vector<Series>& series() const { return series_; }
    // Frames held so far, up to kFrames.
    std::size_t frames() const { return frames_; }
    // A series' value `age` frames ago (0: the last frame); NaN where it was absent.
    double valueAt(const Series& series, std::size_t age) const;

  private:
    std::vector<Series> series_;
    std::size_t frames_ = 0;
    std::size_t next_ = 0;  // slot of the next frame
};

}  // namespace regolith::runtime
