#pragma once
// The speed histogram of a gas: each frame the range from 0 to the frame's fastest speed is cut
// into equal bins and the speeds are counted into them; at the sampling rhythm the whole picture is
// copied for display, with its most populated bin (the mode).
#include <span>
#include <string>
#include <vector>

namespace regolith::gases {

class SpeedDistribution {
  public:
    explicit SpeedDistribution(int bins);

    // Live histogram of this frame's speeds; max_lim must already hold the fastest of them. Bin k
    // holds step·k < speed <= step·(k + 1); the last bin ends at max_lim itself, so that the fastest
    // speed always lands in it. A speed of 0 lies in no bin.
    void count(std::span<const double> speeds);
    // When a sample is due, copies the live picture and returns true.
    bool sampleIfDue();
    // The mode over the sampled counts; a tie keeps the lower bin.
    void findMode();
    // The sampling timer: every second flip asks for a sample.
    void flipMeasure();

    int nDist_Max;
    std::vector<int> Speed_dist;
    std::vector<int> Speed_capture_dist;
    double max_lim = 0.0;
    double step = 0.0;
    double capture_step = 0.0;
    double capture_max_lim = 0.0;
    int max_speed_N = 0;
    int max_index = 0;
    double max_speed = 0.0;
    int measure = 0;
    int capture = 0;
};

// The sampled counts joined by commas, none after the last.
std::string joinedCounts(const std::vector<int>& counts);

}  // namespace regolith::gases
