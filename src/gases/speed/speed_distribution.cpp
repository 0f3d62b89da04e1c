/*
 * Holds a live histogram, rebuilt by each count, and a captured one that changes only when a
 * sample is due. In a frame the caller sets max_lim, then calls count, sampleIfDue and findMode in
 * that order; flipMeasure comes from a timer.
 */
#include "gases/speed/speed_distribution.h"

#include <algorithm>

namespace regolith::gases {

SpeedDistribution::SpeedDistribution(int bins)
    : nDist_Max(bins),
      Speed_dist(static_cast<std::size_t>(bins), 0),
      Speed_capture_dist(static_cast<std::size_t>(bins), 0) {}

void SpeedDistribution::count(std::span<const double> speeds) {
    step = max_lim / nDist_Max;
    std::fill(Speed_dist.begin(), Speed_dist.end(), 0);
    for (double speed : speeds)
        for (int k = 0; k < nDist_Max; ++k) {
            // With max_lim 20 and 10 bins the step is 2, and a speed of 4 falls in bin 1 (2 < 4 <=
            // 4).
            const double upper = k + 1 == nDist_Max ? max_lim : step * (k + 1);
            if (step * k < speed && speed <= upper) ++Speed_dist[static_cast<std::size_t>(k)];
        }
}

bool SpeedDistribution::sampleIfDue() {
    if (capture != 0) return false;
    capture_step = step;
    capture_max_lim = max_lim;
    Speed_capture_dist = Speed_dist;
    capture = 1;
    return true;
}

void SpeedDistribution::findMode() {
    max_speed_N = 0;
    max_index = 0;
    for (int k = 0; k < nDist_Max; ++k)
        if (Speed_capture_dist[static_cast<std::size_t>(k)] > max_speed_N) {
            max_speed_N = Speed_capture_dist[static_cast<std::size_t>(k)];
            max_index = k;
        }
    // The upper edge of the fullest bin: a captured step of 2 and bin 3 give 8.
    max_speed = capture_step * (max_index + 1);
}

void SpeedDistribution::flipMeasure() {
    if (measure == 0) {
        measure = 1;
    } else {
        measure = 0;
        capture = 0;
    }
}

std::string joinedCounts(const std::vector<int>& counts) {
    std::string out;
    for (std::size_t k = 0; k < counts.size(); ++k) {
        if (k > 0) out += ',';
        out += std::to_string(counts[k]);
    }
    return out;
}

}  // namespace regolith::gases
