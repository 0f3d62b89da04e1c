#pragma once
// Every particle made during the visit, one slot per particle, kept as parallel arrays. A slot is
// never reused, so a particle's id (its slot) stays valid for the whole visit. Positions are in
// metres and velocities in metres per second, Box2D's units.
#include <span>
#include <vector>

#include "engine/fluid/particle_types.h"

namespace regolith::fluid {

inline constexpr int kNoGroup = -1;

class ParticleStore {
  public:
    struct NewParticle {
        float x, y, vx, vy;
        unsigned flags;
        Rgb colour;
        float alpha;
        int category;
        int group;
        float density = 0.0f;  // kg/m²; 0 for the field's
    };

    int add(const NewParticle& p);
    void kill(int slot);
    bool alive(int slot) const { return slot >= 0 && slot < slotCount() && alive_[slot] != 0; }
    int slotCount() const { return static_cast<int>(x.size()); }
    int liveCount() const { return liveCount_; }

    // Slots in creation order; destroyed ones stay listed (dead) until the next compact().
    std::span<const int> liveSlots() const { return live_; }
    void compact();

    Rgb colour(int slot) const;

    std::vector<float> x, y, vx, vy;
    std::vector<unsigned> flags;
    std::vector<float> red, green, blue;  // 0..255, kept fractional so that colour mixing can creep
    std::vector<float> alpha;
    std::vector<int> category;
    std::vector<int> group;
    // kg/m² of the particle's own, 0 for one as dense as the field (whatever the field is set to).
    std::vector<float> density;
    // 1 when made, falling to 0 as the particle settles in: how much of its overlap with neighbours
    // is left from being made rather than from moving.
    std::vector<float> freshness;
    // 1 for a fresh particle that was made inside, or beside, a crowd denser than a liquid stands:
    // pressure moves it without setting it in motion until it is no longer fresh.
    std::vector<unsigned char> madeInCrowd;

  private:
    std::vector<unsigned char> alive_;
    std::vector<int> live_;
    int liveCount_ = 0;
};

}  // namespace regolith::fluid
