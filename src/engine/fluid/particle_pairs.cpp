#include "engine/fluid/particle_pairs.h"

#include <algorithm>
#include <cmath>

#include "engine/fluid/particle_store.h"

namespace regolith::fluid {

namespace {

// Beyond this many pairs per particle, on average, the field is crushed far past anything a scene
// makes; the extra pairs are dropped rather than letting the list grow inside a step.
constexpr int kMaxPairsPerParticle = 16;

std::uint8_t modeOf(const WorkSet& w, int i, int j, std::span<const std::uint8_t> groupIsRigid) {
    const unsigned fi = w.flags[i], fj = w.flags[j];
    const int gi = w.group[i], gj = w.group[j];
    if ((fi | fj) == kWater && gi == kNoGroup && gj == kNoGroup) return kPairPressure;  // the common case
    std::uint8_t mode = 0;
    if (gi == gj && gi != kNoGroup && groupIsRigid[gi]) {
        mode = 0;
    } else if ((fi | fj) & kPowder) {
        mode = kPairPowder;
    } else if (gi != gj && gi != kNoGroup && gj != kNoGroup) {
        mode = kPairPressure | kPairKeepApart;
    } else {
        mode = kPairPressure;
        if ((fi | fj) & kViscous) mode |= kPairViscous;
    }
    if (fi & fj & kColorMixing) mode |= kPairMixing;
    return mode;
}

}  // namespace

void PairList::reserve(int particles) {
    limit_ = static_cast<std::size_t>(particles) * kMaxPairsPerParticle;
    // One slot spare: a candidate is written before it is known whether it is kept.
    other_.resize(limit_ + 1);
    mode_.resize(limit_ + 1);
    start_.resize(static_cast<std::size_t>(particles) + 1);
}

// Each particle meets the rest of its row of cells up to the reach on its right, and the rows below
// within the reach on both sides, so every pair is seen once. Whether a candidate is in reach is a
// coin toss for the branch predictor, so every candidate is written and the count only moves past
// the ones that are.
int PairList::candidates(const NeighbourGrid& grid, const WorkSet& work, float reach2, int i) {
    const int columns = grid.columns(), rows = grid.rows();
    const int cell = grid.cellOf(i);
    const int row = cell / columns, column = cell % columns;
    const int firstColumn = std::max(column - kCellsPerReach, 0);
    const int lastColumn = std::min(column + kCellsPerReach, columns - 1);
    const float xi = work.sx[i], yi = work.sy[i];
    const float* sx = work.sx.data();
    const float* sy = work.sy.data();
    int* out = other_.data() + count_;
    int kept = 0;
    const int room = static_cast<int>(limit_ - count_);
    auto scan = [&](int from, int to) {
        for (int j = from; j < to; ++j) {
            const float dx = sx[j] - xi, dy = sy[j] - yi;
            out[kept] = j;
            kept += static_cast<int>(dx * dx + dy * dy < reach2 && kept < room);
        }
    };
    scan(i + 1, grid.runEnd(row, lastColumn));
    const int lastRow = std::min(row + kCellsPerReach, rows - 1);
    for (int below = row + 1; below <= lastRow; ++below)
        scan(grid.runBegin(below, firstColumn), grid.runEnd(below, lastColumn));
    return kept;
}

// Gives the pairs of i from begin on their modes, dropping the ones that carry nothing, and returns
// the new end of the list.
int PairList::keepModes(const WorkSet& work, std::span<const std::uint8_t> groupIsRigid, int i, int begin) {
    int end = begin;
    for (std::size_t k = static_cast<std::size_t>(begin); k < count_; ++k) {
        const int j = other_[k];
        const std::uint8_t mode = modeOf(work, i, j, groupIsRigid);
        other_[end] = j;
        mode_[end] = mode;
        end += static_cast<int>(mode != 0);
    }
    return end;
}

// Gauss-Seidel over the run: the first particle's velocity stays in registers for its whole run,
// so no update waits on the store before it.
void exchangeVelocity(int i, std::span<const int> others, std::span<const std::uint8_t> modes, WorkSet& w,
                      const SolverParams& p, float dt) {
    const float inverseReach = 1.0f / p.reach;
    const float quadratic = p.approachDampingQuadratic * dt * inverseReach;
    const float xi = w.sx[i], yi = w.sy[i];
    float vxi = w.vx[i], vyi = w.vy[i];
    const std::size_t count = others.size();
    for (std::size_t k = 0; k < count; ++k) {
        const std::uint8_t mode = modes[k];
        if (!(mode & (kPairPressure | kPairPowder))) continue;
        const int j = others[k];
        const float dx = w.sx[j] - xi, dy = w.sy[j] - yi;
        const float d2 = dx * dx + dy * dy;
        if (d2 <= 0.0f) continue;
        const float d = std::sqrt(d2);
        const float closeness = 1.0f - d * inverseReach;
        const float inverseD = 1.0f / d;
        const float nx = dx * inverseD, ny = dy * inverseD;
        float vxj = w.vx[j], vyj = w.vy[j];
        // Neighbours closing in lose part of their approach speed, like colliding drops. Written
        // without a branch: whether a pair closes in is a coin toss the predictor cannot learn.
        const float closing = (vxi - vxj) * nx + (vyi - vyj) * ny;
        const float approach = 0.5f * (closing + std::fabs(closing));
        // In a field that bounces, particles that meet fast collide as molecules do: the approach
        // turns back by the restitution, and nothing else is shared.
        const float rx = vxi - vxj, ry = vyi - vyj;
        if (p.restitution > 0.0f && rx * rx + ry * ry > p.bounceSpeed * p.bounceSpeed) {
            const float halfBounce = 0.5f * (1.0f + p.restitution) * approach;
            vxi -= halfBounce * nx;
            vyi -= halfBounce * ny;
            w.vx[j] = vxj + halfBounce * nx;
            w.vy[j] = vyj + halfBounce * ny;
            continue;
        }
        const float rawLoss = closeness * (p.approachDamping + quadratic * approach);
        const float loss = rawLoss < 1.0f ? rawLoss : 1.0f;
        const float half = 0.5f * loss * approach;
        vxi -= half * nx;
        vyi -= half * ny;
        vxj += half * nx;
        vyj += half * ny;
        if (mode & kPairPressure) {
            const float rate = (mode & kPairViscous) ? p.viscousShare : p.liquidShare;
            const float share = 0.5f * rate * closeness;
            const float dvx = (vxj - vxi) * share, dvy = (vyj - vyi) * share;
            vxi += dvx;
            vyi += dvy;
            vxj -= dvx;
            vyj -= dvy;
        }
        w.vx[j] = vxj;
        w.vy[j] = vyj;
    }
    w.vx[i] = vxi;
    w.vy[i] = vyi;
}

namespace {

// As for pressure: of a core push that opened a fresh pair, the pair's freshness is overlap undone,
// which moves the pair without setting it in motion.
void settleFreshOverlap(WorkSet& w, int i, int j, float nx, float ny, float pushed, float shareI,
                        float shareJ) {
    const float fresh = std::max(w.freshness[i], w.freshness[j]);
    if (fresh <= 0.0f) return;
    const float opening =
        ((w.x[j] - w.x0[j]) - (w.x[i] - w.x0[i])) * nx + ((w.y[j] - w.y0[j]) - (w.y[i] - w.y0[i])) * ny;
    const float half = 0.5f * fresh * std::clamp(opening, 0.0f, pushed);
    w.x0[i] -= shareI * half * nx;
    w.y0[i] -= shareI * half * ny;
    w.x0[j] += shareJ * half * nx;
    w.y0[j] += shareJ * half * ny;
}

// Of a push that moves a pair apart, each one's part over an even split: by inverse mass, so the
// pair parts as far as evenly and keeps its momentum.
struct PushShares {
    float i = 1.0f, j = 1.0f;
};
PushShares pushShares(const WorkSet& w, int i, int j) {
    if (w.uniformMass) return {};
    const float both = w.inverseMass[i] + w.inverseMass[j];
    return {2.0f * w.inverseMass[i] / both, 2.0f * w.inverseMass[j] / both};
}

void repelPair(WorkSet& w, const SolverParams& p, int i, int j, std::uint8_t mode, float core) {
    // Liquids only keep a hard core: the density constraint does the rest, but not in a film one
    // particle thick, whose particles never reach rest density and could end up on top of each
    // other. Powder and members of different groups keep a whole spacing.
    const bool spaced = (mode & (kPairPowder | kPairKeepApart)) != 0;
    const float contact = spaced ? p.spacing : core;
    const float dx = w.x[j] - w.x[i], dy = w.y[j] - w.y[i];
    if (dx * dx + dy * dy >= contact * contact || !(mode & (kPairPressure | kPairPowder))) return;
    const auto [nx, ny, d] = separation(w.x.data(), w.y.data(), i, j);
    const float overlap = contact - d;
    const float half = 0.25f * overlap;
    const PushShares share = pushShares(w, i, j);
    w.x[i] -= share.i * half * nx;
    w.y[i] -= share.i * half * ny;
    w.x[j] += share.j * half * nx;
    w.y[j] += share.j * half * ny;
    if (!(mode & kPairPowder)) {
        settleFreshOverlap(w, i, j, nx, ny, 2.0f * half, share.i, share.j);
        return;
    }
    // Friction on the pair's relative slide over this step: small slides stop (grains lock and
    // pile), large ones lose a share proportional to how hard the grains press.
    const float rx = (w.x[i] - w.x0[i]) - (w.x[j] - w.x0[j]);
    const float ry = (w.y[i] - w.y0[i]) - (w.y[j] - w.y0[j]);
    const float along = rx * nx + ry * ny;
    const float tx = rx - along * nx, ty = ry - along * ny;
    const float slide = std::sqrt(tx * tx + ty * ty);
    if (slide <= 0.0f) return;
    const float grip = std::min(1.0f, p.powderFriction * overlap / slide);
    const float halfGrip = 0.5f * grip;
    w.x[i] -= share.i * halfGrip * tx;
    w.y[i] -= share.i * halfGrip * ty;
    w.x[j] += share.j * halfGrip * tx;
    w.y[j] += share.j * halfGrip * ty;
}

}  // namespace

void repelContacts(const PairRuns& pairs, WorkSet& w, const SolverParams& p) {
    const float core = p.liquidCore * p.spacing;
    const int n = pairs.particles();
    for (int i = 0; i < n; ++i) {
        for (int k = pairs.start[i]; k < pairs.start[i + 1]; ++k)
            repelPair(w, p, i, pairs.other[k], pairs.mode[k], core);
    }
}

void mixColours(const PairRuns& pairs, const WorkSet& w, float reach, float rate, std::span<float> red,
                std::span<float> green, std::span<float> blue) {
    const float inverseReach = 1.0f / reach;
    const int n = pairs.particles();
    for (int i = 0; i < n; ++i) {
        for (int k = pairs.start[i]; k < pairs.start[i + 1]; ++k) {
            if (!(pairs.mode[k] & kPairMixing)) continue;
            const int j = pairs.other[k];
            const float d = separation(w.x.data(), w.y.data(), i, j).distance;
            const float share = 0.5f * rate * std::max(0.0f, 1.0f - d * inverseReach);
            if (share <= 0.0f) continue;
            const int a = w.slot[i], b = w.slot[j];
            for (std::span<float> channel : {red, green, blue}) {
                const float moved = (channel[b] - channel[a]) * share;
                channel[a] += moved;
                channel[b] -= moved;
            }
        }
    }
}

}  // namespace regolith::fluid
