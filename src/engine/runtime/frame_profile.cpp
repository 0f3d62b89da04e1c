/*
 * Counts times in logarithmic bins and answers percentiles by walking the counts up to a rank. The
 * answer is the middle of a bin, not a time that was added.
 */
#include "engine/runtime/frame_profile.h"

#include <algorithm>
#include <cmath>

namespace regolith::runtime {

namespace {

constexpr double kLowest = 1e-4;  // ms
constexpr double kRatio = 1.01;
const double kLogRatio = std::log(kRatio);
// This comes to 2084 bins; longer times than the range covers are counted in the last one.
const std::size_t kBins = static_cast<std::size_t>(std::ceil(std::log(1e5 / kLowest) / kLogRatio)) + 1;

std::size_t binOf(double ms) {
    if (!(ms > kLowest)) return 0;  // NaN and negatives too
    // For example, 1 ms lies 925.6 steps of 1 % above the lowest time, so it goes to bin 925,
    // which percentile reports as about 0.9987 ms.
    const double bin = std::floor(std::log(ms / kLowest) / kLogRatio);
    return std::min(static_cast<std::size_t>(bin), kBins - 1);
}

}  // namespace

PhaseTimes::PhaseTimes() : bins_(kBins, 0) {}

void PhaseTimes::add(double milliseconds) {
    ++bins_[binOf(milliseconds)];
    ++count_;
}

double PhaseTimes::percentile(double fraction) const {
    if (count_ == 0) return 0.0;
    // The rank rounds down: the median of an even count is the lower of its two middle times.
    const auto rank =
        static_cast<std::uint64_t>(std::clamp(fraction, 0.0, 1.0) * static_cast<double>(count_ - 1));
    std::uint64_t seen = 0;
    for (std::size_t b = 0; b < bins_.size(); ++b) {
        seen += bins_[b];
        // The half step gives the bin's geometric middle. Bin 0 has no lower edge, so it reports
        // the lowest time itself.
        if (seen > rank) return b == 0 ? kLowest : kLowest * std::pow(kRatio, static_cast<double>(b) + 0.5);
    }
    return 0.0;
}

void FrameProfile::add(std::string_view phase, double milliseconds) {
    auto it = phases_.find(phase);
    if (it == phases_.end()) it = phases_.emplace(std::string(phase), PhaseTimes()).first;
    it->second.add(milliseconds);
}

}  // namespace regolith::runtime
