/*
 * Fills boxes with particles on a square lattice and keeps groups in shape, either by springs
 * between lattice neighbours or by pulling members towards a best-fit placement of their lattice.
 * Creation puts the particles in the store and records their slots and unrotated places; the step
 * passes turn those slots into WorkSet indices through slotToWork and skip negative ones. Store
 * poses and WorkSet shape matching share one fit, which starts from the group's last angle. A
 * group's member and rest arrays run in parallel, so they must be filled and compacted together.
 */
#include "engine/fluid/particle_groups.h"

#include <box2d/box2d.h>

#include <algorithm>
#include <cmath>

#include "engine/physics/units.h"

namespace regolith::fluid {

namespace {
// A box side that is a whole number of spacings must get its last lattice point despite rounding.
constexpr float kLatticeSlack = 1e-4f;

// Counts both ends: a half extent of 1 at spacing 0.5 gives 4 gaps and 5 points, even if the
// quotient rounds to 3.99999. A negative extent counts as zero and still gives one point. The
// spacing must be positive.
int latticePoints(float halfExtent, float spacing) {
    return static_cast<int>(std::floor(2.0f * std::max(halfExtent, 0.0f) / spacing + kLatticeSlack)) + 1;
}
}  // namespace

// Once members have died, the survivors' lattice places no longer average to zero, so their centre
// has to travel with the pose.
struct GroupSet::Fit {
    GroupPose pose;
    float restX, restY;  // centre of the live members' lattice places
};

// The id is the index the group will take in groups_, fixed before the particles are added because
// each one carries it.
int GroupSet::create(const GroupDef& def, ParticleStore& store, const SolverParams& p, int maxCount) {
    const int id = size();
    const float spacing = p.spacing;
    const int columns = latticePoints(physics::toMetres(def.halfWidth), spacing);
    const int rows = latticePoints(physics::toMetres(def.halfHeight), spacing);
    const float angle = physics::toRadians(def.angleDeg);
    const b2Rot rotation(angle);
    const b2Vec2 centre(physics::toMetres(def.x), physics::toMetres(def.y));
    const b2Vec2 velocity(physics::toMetres(def.vx), physics::toMetres(def.vy));
    const float spin = physics::toRadians(def.angularVelocity);

    Group g{{},
            {},
            {},
            def.rigid,
            (def.flags & kElastic) != 0,
            std::clamp(p.elasticStiffness * def.strength, 0.0f, 1.0f),
            angle};
    // Both loops test the limit, so a fill can stop in the middle of a row; the members are still
    // an unbroken row-major run, which the spring indices below rely on.
    for (int row = 0; row < rows && store.liveCount() < maxCount; ++row) {
        for (int column = 0; column < columns && store.liveCount() < maxCount; ++column) {
            // Centred on the box: three columns lie at -1, 0 and 1 spacings, four at -1.5 to 1.5.
            const b2Vec2 place(
                (static_cast<float>(column) - 0.5f * static_cast<float>(columns - 1)) * spacing,
                (static_cast<float>(row) - 0.5f * static_cast<float>(rows - 1)) * spacing);
            const b2Vec2 arm = b2Mul(rotation, place);
            const b2Vec2 at = centre + arm;
            const b2Vec2 v = velocity + b2Cross(spin, arm);
            g.members.push_back(store.add(
                {at.x, at.y, v.x, v.y, def.flags, def.color, def.alpha, def.category, id, def.density}));
            g.restX.push_back(place.x);
            g.restY.push_back(place.y);
        }
    }

    if (def.flags & kSpring) {
        const float stiffness = std::clamp(p.springStiffness * def.strength, 0.0f, 1.0f);
        const int made = static_cast<int>(g.members.size());
        // The column test keeps a link from wrapping round into the next row; the test against
        // made covers rows that do not exist or were cut short.
        auto link = [&](int k, int column, int row) {
            if (column < 0 || column >= columns) return;
            const int other = row * columns + column;
            if (other >= made) return;
            const float rest = std::hypot(g.restX[other] - g.restX[k], g.restY[other] - g.restY[k]);
            springs_.push_back({g.members[k], g.members[other], rest, stiffness});
        };
        // Looking only right and down links each neighbouring pair once. With three columns,
        // member 4 links to 5, 6, 7 and 8.
        for (int k = 0; k < made; ++k) {
            const int row = k / columns, column = k % columns;
            link(k, column + 1, row);
            link(k, column - 1, row + 1);
            link(k, column, row + 1);
            link(k, column + 1, row + 1);
        }
    }
    groups_.push_back(std::move(g));
    rigid_.push_back(def.rigid ? 1 : 0);
    return id;
}

// Best rigid placement of the lattice onto the members' positions: the centroid, and the rotation
// that minimises Σ |R(θ) q_k - p_k|² over the lattice offsets q_k and the member offsets p_k, both
// from their centroids. In 2D it has a closed form (the two-dimensional case of shape matching,
// Müller et al., "Meshless deformations based on shape matching", SIGGRAPH 2005):
//     θ = atan2(Σ q_k × p_k, Σ q_k · p_k).
// It is taken as the turn nearest the group's last angle, so the angle runs on over full turns.
template <class Position>
GroupSet::Fit GroupSet::fit(const Group& g, Position&& position) const {
    // Two passes, since offsets need the finished centroids; position must therefore give the same
    // answers both times.
    float cx = 0.0f, cy = 0.0f, rx = 0.0f, ry = 0.0f;
    int n = 0;
    const int members = static_cast<int>(g.members.size());
    for (int k = 0; k < members; ++k) {
        float x, y;
        if (!position(k, x, y)) continue;
        cx += x, cy += y, rx += g.restX[k], ry += g.restY[k];
        ++n;
    }
    if (n == 0) return {{0.0f, 0.0f, g.angle}, 0.0f, 0.0f};
    const float inverse = 1.0f / static_cast<float>(n);
    cx *= inverse, cy *= inverse, rx *= inverse, ry *= inverse;
    float dotSum = 0.0f, crossSum = 0.0f;
    for (int k = 0; k < members; ++k) {
        float x, y;
        if (!position(k, x, y)) continue;
        const float qx = g.restX[k] - rx, qy = g.restY[k] - ry;
        const float px = x - cx, py = y - cy;
        dotSum += qx * px + qy * py;
        crossSum += qx * py - qy * px;
    }
    float angle = g.angle;
    // Both sums vanish for a single member, which has no direction to fit, so the last angle
    // stands.
    if (dotSum != 0.0f || crossSum != 0.0f) {
        // With a last angle of 3.1 and a fitted -3.1, the remainder of -6.2 is about 0.083, giving
        // 3.183 rather than a jump back.
        angle = g.angle + std::remainder(std::atan2(crossSum, dotSum) - g.angle, 2.0f * physics::kPi);
    }
    return {{cx, cy, angle}, rx, ry};
}

GroupPose GroupSet::pose(int group, const ParticleStore& store) const {
    const Group& g = groups_[group];
    return fit(g,
               [&](int k, float& x, float& y) {
                   const int slot = g.members[k];
                   if (!store.alive(slot)) return false;
                   x = store.x[slot], y = store.y[slot];
                   return true;
               })
        .pose;
}

// Springs act in turn, each seeing the moves before it. At rest length 1, distance 1.2 and
// stiffness 0.5, each end moves 0.05, leaving 1.1.
void GroupSet::pullSprings(WorkSet& w, std::span<const int> slotToWork) const {
    for (const Spring& s : springs_) {
        const int a = slotToWork[s.a], b = slotToWork[s.b];
        if (a < 0 || b < 0) continue;
        const float dx = w.x[b] - w.x[a], dy = w.y[b] - w.y[a];
        const float d = std::sqrt(dx * dx + dy * dy);
        // Coincident ends give no direction to push along and would divide by zero.
        if (d <= 0.0f) continue;
        const float pull = 0.5f * s.stiffness * (d - s.rest) / d;
        w.x[a] += pull * dx;
        w.y[a] += pull * dy;
        w.x[b] -= pull * dx;
        w.y[b] -= pull * dy;
    }
}

void GroupSet::matchShapes(WorkSet& w, std::span<const int> slotToWork, bool rigidOnly) {
    for (Group& g : groups_) {
        if (!g.rigid && (rigidOnly || !g.elastic)) continue;
        auto position = [&](int k, float& x, float& y) {
            const int i = slotToWork[g.members[k]];
            if (i < 0) return false;
            x = w.x[i], y = w.y[i];
            return true;
        };
        // The fit is finished before any member moves, so all goals belong to one pose.
        const Fit f = fit(g, position);
        g.angle = f.pose.angle;
        const b2Rot rotation(f.pose.angle);
        const float pull = g.rigid ? 1.0f : g.stiffness;
        const int members = static_cast<int>(g.members.size());
        for (int k = 0; k < members; ++k) {
            const int i = slotToWork[g.members[k]];
            if (i < 0) continue;
            const b2Vec2 goal = b2Vec2(f.pose.x, f.pose.y) +
                                b2Mul(rotation, b2Vec2(g.restX[k] - f.restX, g.restY[k] - f.restY));
            w.x[i] += pull * (goal.x - w.x[i]);
            w.y[i] += pull * (goal.y - w.y[i]);
        }
    }
}

// A turn of more than half a circle since the last stored angle would be taken as the shorter turn
// the other way.
void GroupSet::trackAngles(const ParticleStore& store) {
    for (int id = 0; id < size(); ++id) groups_[id].angle = pose(id, store).angle;
}

// Compacts in place, keeping fill order. Emptied groups stay, because removing one would shift the
// ids of those after it.
void GroupSet::forgetDead(const ParticleStore& store) {
    for (Group& g : groups_) {
        std::size_t kept = 0;
        for (std::size_t k = 0; k < g.members.size(); ++k) {
            if (!store.alive(g.members[k])) continue;
            g.members[kept] = g.members[k];
            g.restX[kept] = g.restX[k];
            g.restY[kept] = g.restY[k];
            ++kept;
        }
        g.members.resize(kept);
        g.restX.resize(kept);
        g.restY.resize(kept);
    }
    // Springs hold store slots, not member indices, so the compaction above leaves them valid.
    std::erase_if(springs_, [&](const Spring& s) { return !store.alive(s.a) || !store.alive(s.b); });
}

}  // namespace regolith::fluid
