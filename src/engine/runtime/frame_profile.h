#pragma once
// Per-phase frame times for --profile, kept as histograms of a fixed size so that a run of any
// length takes the same memory: bins 1 % wide from 0.1 microseconds to 100 seconds, which puts a
// median within 0.5 % of the exact one.
#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace regolith::runtime {

class PhaseTimes {
  public:
    PhaseTimes();
    void add(double milliseconds);
    std::uint64_t count() const { return count_; }
    // The time below which the given fraction of the times added fall (0.5 the median, 0.9 the
    // 90th percentile), in milliseconds; 0 when none were added.
    double percentile(double fraction) const;
    double median() const { return percentile(0.5); }

  private:
    std::vector<std::uint64_t> bins_;
    std::uint64_t count_ = 0;
};

class FrameProfile {
  public:
    void add(std::string_view phase, double milliseconds);
    const std::map<std::string, PhaseTimes, std::less<>>& phases() const { return phases_; }

  private:
    std::map<std::string, PhaseTimes, std::less<>> phases_;
};

}  // namespace regolith::runtime
