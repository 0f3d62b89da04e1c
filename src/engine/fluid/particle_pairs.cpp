#include "engine/fluid/particle_pairs.h"

#include <algorithm>
#include <cmath>

#include "engine/fluid/particle_store.h"

namespace regolith::fluid {

namespace {

// Beyond this many pairs per particle the field is crushed far past anything a scene makes; the
// extra pairs are dropped rather than letting the list grow inside a step.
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
    // One slot spare: find() writes every candidate and only keeps the ones in reach.
    pairs_.resize(static_cast<std::size_t>(particles) * kMaxPairsPerParticle + 1);
}

void PairList::find(const NeighbourGrid& grid, const WorkSet& work, float reach,
                    std::span<const std::uint8_t> groupIsRigid) {
    count_ = 0;
    const float reach2 = reach * reach;
    const int columns = grid.columns(), rows = grid.rows();
    const std::size_t last = pairs_.size() - 1;
    // Whether a candidate is in reach is a coin toss for the branch predictor, so every candidate
    // is written and the count only moves past the ones that are.
    auto consider = [&](int i, int j) {
        const float dx = work.sx[j] - work.sx[i], dy = work.sy[j] - work.sy[i];
        pairs_[count_] = {i, j, modeOf(work, i, j, groupIsRigid)};
        count_ +=
            static_cast<std::size_t>(dx * dx + dy * dy < reach2 && pairs_[count_].mode != 0 && count_ < last);
    };
    // Each particle meets the rest of its row of cells up to the reach on its right, and the rows
    // below within the reach on both sides, so every pair is seen once.
    for (int i = 0; i < work.size; ++i) {
        const int cell = grid.cellOf(i);
        const int row = cell / columns, column = cell % columns;
        const int firstColumn = std::max(column - kCellsPerReach, 0);
        const int lastColumn = std::min(column + kCellsPerReach, columns - 1);
        const int sameRowEnd = grid.runEnd(row, lastColumn);
        for (int j = i + 1; j < sameRowEnd; ++j) consider(i, j);
        const int lastRow = std::min(row + kCellsPerReach, rows - 1);
        for (int below = row + 1; below <= lastRow; ++below) {
            const int end = grid.runEnd(below, lastColumn);
            for (int j = grid.runBegin(below, firstColumn); j < end; ++j) consider(i, j);
        }
    }
}

// Gauss-Seidel over the pairs, which come sorted by their first particle: that particle's velocity
// stays in registers for its whole run of pairs, so no update waits on the store before it.
void exchangeVelocity(std::span<const ParticlePair> pairs, WorkSet& w, const SolverParams& p, float dt) {
    const float inverseReach = 1.0f / p.reach;
    const float quadratic = p.approachDampingQuadratic * dt * inverseReach;
    const float reach2 = p.reach * p.reach;
    const std::size_t count = pairs.size();
    for (std::size_t k = 0; k < count;) {
        const int i = pairs[k].i;
        const float xi = w.sx[i], yi = w.sy[i];
        float vxi = w.vx[i], vyi = w.vy[i];
        for (; k < count && pairs[k].i == i; ++k) {
            const ParticlePair& pair = pairs[k];
            if (!(pair.mode & (kPairPressure | kPairPowder))) continue;
            const int j = pair.j;
            const float dx = w.sx[j] - xi, dy = w.sy[j] - yi;
            const float d2 = dx * dx + dy * dy;
            if (d2 <= 0.0f || d2 >= reach2) continue;
            const float d = std::sqrt(d2);
            const float closeness = 1.0f - d * inverseReach;
            const float inverseD = 1.0f / d;
            const float nx = dx * inverseD, ny = dy * inverseD;
            float vxj = w.vx[j], vyj = w.vy[j];
            // Neighbours closing in lose part of their approach speed, like colliding drops. Written
            // without a branch: whether a pair closes in is a coin toss the predictor cannot learn.
            const float closing = (vxi - vxj) * nx + (vyi - vyj) * ny;
            const float approach = 0.5f * (closing + std::fabs(closing));
            const float rawLoss = closeness * (p.approachDamping + quadratic * approach);
            const float loss = rawLoss < 1.0f ? rawLoss : 1.0f;
            const float half = 0.5f * loss * approach;
            vxi -= half * nx;
            vyi -= half * ny;
            vxj += half * nx;
            vyj += half * ny;
            if (pair.mode & kPairPressure) {
                const float rate = (pair.mode & kPairViscous) ? p.viscousShare : p.liquidShare;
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
}

namespace {

// As for pressure: of a core push that opened a fresh pair, the pair's freshness is overlap undone,
// which moves the pair without setting it in motion.
void settleFreshOverlap(WorkSet& w, int i, int j, float nx, float ny, float pushed) {
    const float fresh = std::max(w.freshness[i], w.freshness[j]);
    if (fresh <= 0.0f) return;
    const float opening =
        ((w.x[j] - w.x0[j]) - (w.x[i] - w.x0[i])) * nx + ((w.y[j] - w.y0[j]) - (w.y[i] - w.y0[i])) * ny;
    const float half = 0.5f * fresh * std::clamp(opening, 0.0f, pushed);
    w.x0[i] -= half * nx;
    w.y0[i] -= half * ny;
    w.x0[j] += half * nx;
    w.y0[j] += half * ny;
}

}  // namespace

void repelContacts(std::span<const ParticlePair> pairs, WorkSet& w, const SolverParams& p) {
    const float core = p.liquidCore * p.spacing;
    for (const ParticlePair& pair : pairs) {
        // Liquids only keep a hard core: the density constraint does the rest, but not in a film one
        // particle thick, whose particles never reach rest density and could end up on top of each
        // other. Powder and members of different groups keep a whole spacing.
        const bool spaced = (pair.mode & (kPairPowder | kPairKeepApart)) != 0;
        const float contact = spaced ? p.spacing : core;
        const float dx = w.x[pair.j] - w.x[pair.i], dy = w.y[pair.j] - w.y[pair.i];
        if (dx * dx + dy * dy >= contact * contact || !(pair.mode & (kPairPressure | kPairPowder))) continue;
        const auto [nx, ny, d] = separation(w.x.data(), w.y.data(), pair.i, pair.j);
        const float overlap = contact - d;
        const float half = 0.25f * overlap;
        w.x[pair.i] -= half * nx;
        w.y[pair.i] -= half * ny;
        w.x[pair.j] += half * nx;
        w.y[pair.j] += half * ny;
        if (!(pair.mode & kPairPowder)) {
            settleFreshOverlap(w, pair.i, pair.j, nx, ny, 2.0f * half);
            continue;
        }
        // Friction on the pair's relative slide over this step: small slides stop (grains lock and
        // pile), large ones lose a share proportional to how hard the grains press.
        const float rx = (w.x[pair.i] - w.x0[pair.i]) - (w.x[pair.j] - w.x0[pair.j]);
        const float ry = (w.y[pair.i] - w.y0[pair.i]) - (w.y[pair.j] - w.y0[pair.j]);
        const float along = rx * nx + ry * ny;
        const float tx = rx - along * nx, ty = ry - along * ny;
        const float slide = std::sqrt(tx * tx + ty * ty);
        if (slide <= 0.0f) continue;
        const float grip = std::min(1.0f, p.powderFriction * overlap / slide);
        const float halfGrip = 0.5f * grip;
        w.x[pair.i] -= halfGrip * tx;
        w.y[pair.i] -= halfGrip * ty;
        w.x[pair.j] += halfGrip * tx;
        w.y[pair.j] += halfGrip * ty;
    }
}

void mixColours(std::span<const ParticlePair> pairs, const WorkSet& w, float reach, float rate,
                std::span<float> red, std::span<float> green, std::span<float> blue) {
    const float inverseReach = 1.0f / reach;
    for (const ParticlePair& pair : pairs) {
        if (!(pair.mode & kPairMixing)) continue;
        const float d = separation(w.x.data(), w.y.data(), pair.i, pair.j).distance;
        const float share = 0.5f * rate * std::max(0.0f, 1.0f - d * inverseReach);
        if (share <= 0.0f) continue;
        const int a = w.slot[pair.i], b = w.slot[pair.j];
        for (std::span<float> channel : {red, green, blue}) {
            const float moved = (channel[b] - channel[a]) * share;
            channel[a] += moved;
            channel[b] -= moved;
        }
    }
}

}  // namespace regolith::fluid
