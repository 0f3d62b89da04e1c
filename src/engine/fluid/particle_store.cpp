/*
 * Appends particles to parallel arrays and retires them in two stages: kill() only clears a flag,
 * and compact() later drops dead slots from the live list, so a slot number never shifts.
 */
#include "engine/fluid/particle_store.h"

#include <algorithm>
#include <cmath>

namespace regolith::fluid {

int ParticleStore::add(const NewParticle& p) {
    // Read before the pushes, since slotCount() is the size of x.
    const int slot = slotCount();
    x.push_back(p.x);
    y.push_back(p.y);
    vx.push_back(p.vx);
    vy.push_back(p.vy);
    flags.push_back(p.flags);
    red.push_back(p.colour.r);
    green.push_back(p.colour.g);
    blue.push_back(p.colour.b);
    alpha.push_back(p.alpha);
    category.push_back(p.category);
    group.push_back(p.group);
    // std::max would hand a NaN straight back, so finiteness is tested first.
    density.push_back(std::isfinite(p.density) ? std::max(p.density, 0.0f) : 0.0f);
    freshness.push_back(1.0f);
    madeInCrowd.push_back(0);
    alive_.push_back(1);
    live_.push_back(slot);
    ++liveCount_;
    return slot;
}

void ParticleStore::kill(int slot) {
    // Killing a slot twice must not lower liveCount_ twice.
    if (!alive(slot)) return;
    alive_[slot] = 0;
    --liveCount_;
}

void ParticleStore::compact() {
    if (static_cast<int>(live_.size()) == liveCount_) return;
    std::erase_if(live_, [this](int slot) { return alive_[slot] == 0; });
}

Rgb ParticleStore::colour(int slot) const {
    auto channel = [](float v) { return static_cast<std::uint8_t>(std::clamp(std::lround(v), 0L, 255L)); };
    return {channel(red[slot]), channel(green[slot]), channel(blue[slot])};
}

}  // namespace regolith::fluid
