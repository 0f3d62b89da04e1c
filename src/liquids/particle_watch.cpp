/*
 * Parallel tables, one entry per particle, feed two separate checks. Within a frame compareSpeeds
 * must run before storeSpeeds, since storing first would make the differences zero; changedSharply
 * only reads what the last comparison left.
 */
#include "liquids/particle_watch.h"

#include <cmath>

namespace regolith::liquids {

namespace {
std::size_t slot(int k) {
    return static_cast<std::size_t>(k);
}
}  // namespace

void ParticleWatch::add() {
    resize(size() + 1);
}

void ParticleWatch::resize(int count) {
    const std::size_t n = slot(count);
    // Growing keeps the old entries; shrinking forgets them but leaves cnt as it is.
    color_id.resize(n, 0);
    speed_up_id_x.resize(n, 0.0f);
    speed_up_id_y.resize(n, 0.0f);
    delta_id_x.resize(n, 0.0f);
    delta_id_y.resize(n, 0.0f);
}

void ParticleWatch::countDropped(int k, float y) {
    if (y > kDroppedBelow && color_id[slot(k)] == 0) {
        ++cnt;
        color_id[slot(k)] = 1;
    }
}

void ParticleWatch::compareSpeeds(int k, float vx, float vy) {
    // Only magnitudes count: a bounce from 3 to -3 gives 0, not 6.
    delta_id_x[slot(k)] = std::abs(speed_up_id_x[slot(k)] - std::abs(vx));
    delta_id_y[slot(k)] = std::abs(speed_up_id_y[slot(k)] - std::abs(vy));
}

bool ParticleWatch::changedSharply(int k, float threshold) const {
    return delta_id_x[slot(k)] > threshold || delta_id_y[slot(k)] > threshold;
}

void ParticleWatch::storeSpeeds(int k, float vx, float vy) {
    speed_up_id_x[slot(k)] = std::abs(vx);
    speed_up_id_y[slot(k)] = std::abs(vy);
}

}  // namespace regolith::liquids
