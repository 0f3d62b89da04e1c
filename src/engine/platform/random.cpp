/*
 * Derives its results from the four words of state_: reseed fills them through splitmix, next
 * advances them, and below and uniform reduce its output to a range.
 */
#include "engine/platform/random.h"

namespace regolith::platform {

namespace {
std::uint64_t splitmix(std::uint64_t& x) {
    std::uint64_t z = (x += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}
std::uint64_t rotl(std::uint64_t x, int k) {
    return (x << k) | (x >> (64 - k));
}
}  // namespace

void Random::reseed(std::uint64_t seed) {
    for (auto& s : state_) s = splitmix(seed);
}

std::uint64_t Random::next() {  // xoshiro256**
    const std::uint64_t result = rotl(state_[1] * 5, 7) * 9;
    const std::uint64_t t = state_[1] << 17;
    state_[2] ^= state_[0];
    state_[3] ^= state_[1];
    state_[1] ^= state_[2];
    state_[0] ^= state_[3];
    state_[2] ^= t;
    state_[3] = rotl(state_[3], 45);
    return result;
}

std::int64_t Random::below(std::int64_t n) {
    if (n <= 0) return 0;
    const auto range = static_cast<std::uint64_t>(n);
    // Values from the largest multiple of n upward are drawn again, or low remainders would come
    // up more often: for n = 10 the last six values, ending in 0 to 5, are rejected.
    const std::uint64_t limit = UINT64_MAX - UINT64_MAX % range;
    std::uint64_t value;
    do value = next();
    while (value >= limit);
    return static_cast<std::int64_t>(value % range);
}

double Random::uniform(double lo, double hi) {
    // Keeps 53 bits, the precision of a double, so the fraction is at most 1 - 2^-53.
    return lo + (hi - lo) * (static_cast<double>(next() >> 11) * 0x1.0p-53);
}

}  // namespace regolith::platform
