#pragma once
// Seedable random choices. The generator is our own small one (xoshiro-style splitmix) rather than
// a standard distribution, so that a seed gives the same run on every standard library.
#include <cstdint>
#include <initializer_list>
#include <span>

namespace regolith::platform {

class Random {
  public:
    explicit Random(std::uint64_t seed = 1) { reseed(seed); }
    void reseed(std::uint64_t seed);

    std::uint64_t next();
    // Uniform in [0, n), unbiased; 0 when n <= 0.
    std::int64_t below(std::int64_t n);
    // Uniform real in [lo, hi).
    double uniform(double lo, double hi);
    // One of the listed values, each equally likely.
    template <class T>
    T choose(std::initializer_list<T> values) {
        return *(values.begin() + below(static_cast<std::int64_t>(values.size())));
    }
    template <class T>
    T choose(std::span<const T> values) {
        return values[static_cast<std::size_t>(below(static_cast<std::int64_t>(values.size())))];
    }

  private:
    std::uint64_t state_[4]{};
};

}  // namespace regolith::platform
