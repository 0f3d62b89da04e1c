#pragma once
// Particles drawn as spinning molecules, as the heat scenes that build water or a solid out of the
// particle fluid show them. The spin is drawn only: each particle has a direction, +1 or -1 at
// random, and an angle that grows by direction × rate every frame. The rate is one number that the
// scene's heat rule sets particle by particle; where the rule leaves a particle alone, the particle
// spins at the rate that the one before it was given.
#include <cstddef>
#include <vector>

#include "engine/fluid/particle_system.h"
#include "engine/physics/units.h"
#include "engine/platform/random.h"
#include "engine/render/color.h"
#include "engine/runtime/game.h"

namespace regolith::gases {

// The spin rate, degrees per frame, and the molecule frame on one side of a heat line.
struct SpinLook {
    double rate;
    int frame;
};

// A molecule above the line takes `above`; one on or below it takes `below` once the heat is on,
// and otherwise keeps the rate carried over from the molecule before. The frame follows the rate.
struct SpinRule {
    double line;
    bool heatOn;
    SpinLook above;
    SpinLook below;

    double rateAt(double y, double carried) const;
    int frameFor(double rate) const { return rate == above.rate ? above.frame : below.frame; }
};

struct SpinningParticles {
    std::vector<int> ids;        // particle ids in drawing order
    std::vector<double> angles;  // degrees counterclockwise on screen
    std::vector<int> dirs;       // +1 or -1

    void add(int id, platform::Random& random);
    std::size_t size() const { return ids.size(); }
    bool empty() const { return ids.empty(); }

    // One frame, for each particle still in the fluid in order: its rate by the rule, carried
    // from particle to particle (and frame to frame) in `rot_speed`; its angle grown by it; and
    // the molecule sprite drawn on it, unscaled, in the rule's frame for that rate.
    void spin(runtime::Game& game, const SpinRule& rule, double& rot_speed,
              render::Rgb tint = render::kWhite);
};

// The particle field of the heat scenes: particles as big as molecules are drawn apart.
fluid::FieldSettings heatField();

// A group of colour-mixing particles, white and opaque, at rest.
fluid::GroupDef heatGroup(physics::Vec2 centre, float halfWidth, float halfHeight, bool rigid, int category);

// Makes the group and gives each member, in fill order, a spin; returns the group's id.
int makeSpinningGroup(runtime::Room& room, const fluid::GroupDef& def, SpinningParticles& molecules);

}  // namespace regolith::gases
