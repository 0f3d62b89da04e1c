#pragma once
// The particle fluid of a room visit: particles, boxed groups and the solver that couples them to the
// Box2D world. Everything at this interface is in room units: pixels, pixels per second, degrees
// clockwise on screen. Inside, the solver works in Box2D's metres so that it can trade impulses with
// bodies directly.
#include <box2d/box2d.h>

#include <vector>

#include "engine/fluid/fluid_solver.h"
#include "engine/fluid/particle_groups.h"
#include "engine/fluid/particle_store.h"
#include "engine/fluid/particle_types.h"
#include "engine/physics/units.h"

namespace regolith::fluid {

class ParticleSystem {
  public:
    // The frame rate sets the longest step the solver takes at once; a longer dt is split.
    ParticleSystem(b2World& world, float fps);

    void setField(const FieldSettings& settings);
    const FieldSettings& field() const { return field_; }

    // Returns the particle's id, or -1 when the field already holds maxCount particles.
    int createParticle(const ParticleDef& def);
    bool exists(int id) const;
    ParticleState particle(int id) const;  // {0, 0, 0, 0} for an id that is not alive
    void setParticleVelocity(int id, float vx, float vy);
    void destroyParticle(int id);
    int count() const { return store_.liveCount(); }
    // The ids of the live particles in creation order, and a live particle's type flags.
    std::vector<int> liveIds() const;
    unsigned flags(int id) const { return store_.alive(id) ? store_.flags[id] : 0u; }

    // Fills the box with a square lattice of spacing 1.5 × radius, centred in the box, numbered row by
    // row from the top and left to right. Returns the group's id.
    int createGroup(const GroupDef& def);
    int groupCount(int group) const;
    std::vector<physics::Vec2> groupPositions(int group) const;  // live members, in fill order
    physics::Vec2 groupCentre(int group) const;
    float groupAngle(int group) const;  // degrees clockwise on screen, unwrapped over the visit
    std::vector<int> groupParticles(int group) const;

    // Called once per frame, right after the Box2D step.
    void step(float dt);

    // Visits every live particle, in creation order, that has every flag bit of flagsMask (a mask of
    // 0 matches every particle) and whose category equals the one given, as
    // visit(x, y, Rgb, alpha) in pixels.
    template <class F>
    void forEachMatching(unsigned flagsMask, int category, F&& visit) const {
        for (int slot : store_.liveSlots()) {
            if (!store_.alive(slot) || (store_.flags[slot] & flagsMask) != flagsMask ||
                store_.category[slot] != category) {
                continue;
            }
            visit(physics::toPixels(store_.x[slot]), physics::toPixels(store_.y[slot]), store_.colour(slot),
                  store_.alpha[slot]);
        }
    }

  private:
    bool validGroup(int group) const;

    b2World& world_;
    float fps_;
    FieldSettings field_;
    ParticleStore store_;
    GroupSet groups_;
    FluidSolver solver_;
};

}  // namespace regolith::fluid
