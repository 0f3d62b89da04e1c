#pragma once
// Boxed particle groups: the lattice fill, their springs, and shape matching for the groups that keep
// a shape (rigid ones exactly, elastic ones softly). A group remembers its members in fill order and
// each member's place in the unrotated lattice, which is the shape that rigid and elastic groups
// return to.
#include <cstdint>
#include <span>
#include <vector>

#include "engine/fluid/particle_store.h"
#include "engine/fluid/particle_types.h"
#include "engine/fluid/solver_params.h"
#include "engine/fluid/work_set.h"

namespace regolith::fluid {

struct GroupPose {
    float x, y;   // centre of the live members, metres
    float angle;  // radians, clockwise on screen
};

class GroupSet {
  public:
    // Makes the group's particles in the store (as many as maxCount allows) and returns its id.
    int create(const GroupDef& def, ParticleStore& store, const SolverParams& p, int maxCount);
    int size() const { return static_cast<int>(groups_.size()); }
    std::span<const int> members(int group) const { return groups_[group].members; }
    std::span<const std::uint8_t> rigidFlags() const { return rigid_; }

    // Pose of the live members as they stand in the store.
    GroupPose pose(int group, const ParticleStore& store) const;

    // Step passes, on the WorkSet; slotToWork maps a store slot to its index there (-1 if dead).
    void pullSprings(WorkSet& work, std::span<const int> slotToWork) const;
    void matchShapes(WorkSet& work, std::span<const int> slotToWork, bool rigidOnly);
    // Keeps each group's angle continuous across half turns; once per step, from the store.
    void trackAngles(const ParticleStore& store);
    void forgetDead(const ParticleStore& store);

  private:
    struct Group {
        std::vector<int> members;         // store slots, fill order
        std::vector<float> restX, restY;  // lattice place of each member, unrotated, metres
        bool rigid;
        bool elastic;
        float stiffness;  // elastic pull per step
        float angle;      // last fitted angle, unwrapped, radians
    };
    struct Spring {
        int a, b;
        float rest;
        float stiffness;
    };

    struct Fit;
    template <class Position>
    Fit fit(const Group& g, Position&& position) const;

    std::vector<Group> groups_;
    std::vector<std::uint8_t> rigid_;
    std::vector<Spring> springs_;
};

}  // namespace regolith::fluid
