#pragma once
// A vessel that a lift carries, seen from its holder: which particles are inside it, in the holder's
// own coordinates however the holder has moved or turned, and whether any particle has left it
// other than through its mouth.
#include <cmath>
#include <vector>

#include "engine/fluid/particle_system.h"
#include "engine/physics/units.h"
#include "engine/runtime/entity.h"

namespace regolith::testing {

class CarriedVessel {
  public:
    // `inside` is the vessel's closed outline in the holder's coordinates; its edge from mouthA to
    // mouthB is the mouth.
    CarriedVessel(std::vector<physics::Vec2> inside, physics::Vec2 mouthA, physics::Vec2 mouthB)
        : outline_(std::move(inside)), mouthA_(mouthA), mouthB_(mouthB) {}

    // A room point in the holder's own coordinates.
    static physics::Vec2 toHolder(const runtime::Entity& holder, physics::Vec2 room) {
        const float a = -holder.rotation() * 3.14159265f / 180.0f;  // undo the clockwise turn
        const float dx = room.x - holder.x, dy = room.y - holder.y;
        return {dx * std::cos(a) - dy * std::sin(a), dx * std::sin(a) + dy * std::cos(a)};
    }

    bool holds(const runtime::Entity& holder, physics::Vec2 room) const {
        return containsLocal(toHolder(holder, room));
    }

    int countInside(const runtime::Entity& holder, const fluid::ParticleSystem& particles,
                    const std::vector<int>& ids) const {
        int n = 0;
        for (int id : ids)
            if (particles.exists(id) && holds(holder, position(particles, id))) ++n;
        return n;
    }

    // Call once a frame: a particle that was inside last frame and is outside now must have crossed
    // the mouth on its way, in the holder's coordinates; any other way out is a leak.
    void watch(const runtime::Entity& holder, const fluid::ParticleSystem& particles,
               const std::vector<int>& ids) {
        last_.resize(ids.size(), {0, 0});
        wasInside_.resize(ids.size(), false);
        for (std::size_t i = 0; i < ids.size(); ++i) {
            if (!particles.exists(ids[i])) continue;
            const physics::Vec2 local = toHolder(holder, position(particles, ids[i]));
            const bool in = containsLocal(local);
            if (wasInside_[i] && !in && !crossesMouth(last_[i], local)) ++leaks_;
            wasInside_[i] = in;
            last_[i] = local;
        }
    }
    int leaks() const { return leaks_; }

  private:
    static physics::Vec2 position(const fluid::ParticleSystem& particles, int id) {
        const fluid::ParticleState p = particles.particle(id);
        return {p.x, p.y};
    }

    bool containsLocal(physics::Vec2 p) const {
        bool in = false;
        for (std::size_t i = 0, j = outline_.size() - 1; i < outline_.size(); j = i++) {
            const physics::Vec2 a = outline_[i], b = outline_[j];
            if ((a.y > p.y) != (b.y > p.y) && p.x < (b.x - a.x) * (p.y - a.y) / (b.y - a.y) + a.x) in = !in;
        }
        return in;
    }

    // Whether the path from p to q meets the mouth, lengthened a little at both ends so that a
    // particle leaving past a lip of the mouth counts as leaving through it.
    bool crossesMouth(physics::Vec2 p, physics::Vec2 q) const {
        const physics::Vec2 d{mouthB_.x - mouthA_.x, mouthB_.y - mouthA_.y};
        const float length = std::hypot(d.x, d.y);
        const physics::Vec2 u{d.x / length, d.y / length};
        const physics::Vec2 a{mouthA_.x - kLip * u.x, mouthA_.y - kLip * u.y};
        const physics::Vec2 b{mouthB_.x + kLip * u.x, mouthB_.y + kLip * u.y};
        auto side = [](physics::Vec2 o, physics::Vec2 e, physics::Vec2 r) {
            return (e.x - o.x) * (r.y - o.y) - (e.y - o.y) * (r.x - o.x);
        };
        return side(a, b, p) * side(a, b, q) <= 0 && side(p, q, a) * side(p, q, b) <= 0;
    }

    static constexpr float kLip = 8.0f;
    std::vector<physics::Vec2> outline_;
    physics::Vec2 mouthA_, mouthB_;
    std::vector<physics::Vec2> last_;
    std::vector<bool> wasInside_;
    int leaks_ = 0;
};

}  // namespace regolith::testing
