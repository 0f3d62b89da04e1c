#include "engine/fluid/incompressibility.h"

#include <algorithm>
#include <cmath>

#include "engine/fluid/kernels.h"

namespace regolith::fluid {

// Pairs come sorted by their first particle, so each loop keeps that particle's sums in registers
// for its whole run of pairs and only scatters to the second one: no store waits on the one before.
void PressureSolver::measure(std::span<const ParticlePair> pairs, WorkSet& w, const SolverParams& p) {
    if (w.freshCount > 0) {
        measurePairs<true>(pairs, w, p);
    } else {
        measurePairs<false>(pairs, w, p);
    }
    std::copy_n(w.x.begin(), w.size, w.lastX.begin());
    std::copy_n(w.y.begin(), w.size, w.lastY.begin());
    updateMultipliers(w, p);
}

template <bool kSettling>
void PressureSolver::measurePairs(std::span<const ParticlePair> pairs, WorkSet& w, const SolverParams& p) {
    const float reach2 = p.reach * p.reach;
    const float inverseReach = 1.0f / p.reach;
    const float inverseRest = 1.0f / p.restDensity;
    std::fill_n(w.density.begin(), w.size, densityKernel(0.0f));
    geometry_.resize(pairs.size());
    const std::size_t count = pairs.size();
    for (std::size_t k = 0; k < count;) {
        const int i = pairs[k].i;
        const float xi = w.x[i], yi = w.y[i];
        [[maybe_unused]] const float moveXi = xi - w.x0[i], moveYi = yi - w.y0[i];
        float density = 0.0f;
        for (; k < count && pairs[k].i == i; ++k) {
            const ParticlePair& pair = pairs[k];
            PairGeometry& g = geometry_[k];
            g.slope = 0.0f;
            g.densitySlope = 0.0f;
            if constexpr (kSettling) g.closing = 0.0f;
            if (!(pair.mode & kPairPressure)) continue;
            const int j = pair.j;
            const float dx = w.x[j] - xi, dy = w.y[j] - yi;
            if (dx * dx + dy * dy >= reach2) continue;
            const Separation apart = separation(w.x.data(), w.y.data(), i, j);
            const float q = apart.distance * inverseReach;
            const float weight = densityKernel(q);
            density += weight;
            w.density[j] += weight;
            g.ux = apart.nx;
            g.uy = apart.ny;
            g.slope = pressureSlope(q) * inverseReach * inverseRest;
            g.densitySlope = densityKernelSlope(q) * inverseReach;
            if constexpr (kSettling) {
                const float opening =
                    (w.x[j] - w.x0[j] - moveXi) * apart.nx + (w.y[j] - w.y0[j] - moveYi) * apart.ny;
                g.closing = std::max(-opening, 0.0f);
            }
        }
        w.density[i] += density;
    }
}

void PressureSolver::remeasure(std::span<const ParticlePair> pairs, WorkSet& w, const SolverParams& p) const {
    for (int i = 0; i < w.size; ++i) {
        w.shiftX[i] = w.x[i] - w.lastX[i];
        w.shiftY[i] = w.y[i] - w.lastY[i];
        w.lastX[i] = w.x[i];
        w.lastY[i] = w.y[i];
    }
    const std::size_t count = pairs.size();
    for (std::size_t k = 0; k < count;) {
        const int i = pairs[k].i;
        const float sxi = w.shiftX[i], syi = w.shiftY[i];
        float density = 0.0f;
        for (; k < count && pairs[k].i == i; ++k) {
            const PairGeometry& g = geometry_[k];
            const int j = pairs[k].j;
            const float change = g.densitySlope * ((w.shiftX[j] - sxi) * g.ux + (w.shiftY[j] - syi) * g.uy);
            density += change;
            w.density[j] += change;
        }
        w.density[i] += density;
    }
    updateMultipliers(w, p);
}

void PressureSolver::updateMultipliers(WorkSet& w, const SolverParams& p) const {
    const float inverseRest = 1.0f / p.restDensity;
    for (int i = 0; i < w.size; ++i) {
        w.lambda[i] = std::max(w.density[i] * inverseRest - 1.0f, 0.0f) * p.inverseStiffness;
    }
}

void PressureSolver::push(std::span<const ParticlePair> pairs, WorkSet& w, const SolverParams& p) {
    if (w.freshCount > 0) {
        pushPairs<true>(pairs, w, p);
    } else {
        pushPairs<false>(pairs, w, p);
    }
}

// With fresh particles about, each pair's push is split: what stops the pair closing in is motion,
// and of the rest, the pair's freshness is overlap undone, which moves both particles without
// setting them in motion (their start positions move with them).
template <bool kSettling>
void PressureSolver::pushPairs(std::span<const ParticlePair> pairs, WorkSet& w, const SolverParams& p) {
    std::fill_n(w.shiftX.begin(), w.size, 0.0f);
    std::fill_n(w.shiftY.begin(), w.size, 0.0f);
    if constexpr (kSettling) {
        std::fill_n(w.quietX.begin(), w.size, 0.0f);
        std::fill_n(w.quietY.begin(), w.size, 0.0f);
    }
    const std::size_t count = pairs.size();
    for (std::size_t k = 0; k < count;) {
        const int i = pairs[k].i;
        const float lambdaI = w.lambda[i];
        float shiftX = 0.0f, shiftY = 0.0f, quietX = 0.0f, quietY = 0.0f;
        for (; k < count && pairs[k].i == i; ++k) {
            PairGeometry& g = geometry_[k];
            const int j = pairs[k].j;
            const float amount = (lambdaI + w.lambda[j]) * g.slope;
            shiftX -= amount * g.ux;
            shiftY -= amount * g.uy;
            w.shiftX[j] += amount * g.ux;
            w.shiftY[j] += amount * g.uy;
            if constexpr (kSettling) {
                const float stopping = std::min(amount, 0.5f * g.closing);
                g.closing -= 2.0f * stopping;
                const float quiet = std::max(w.freshness[i], w.freshness[j]) * (amount - stopping);
                quietX -= quiet * g.ux;
                quietY -= quiet * g.uy;
                w.quietX[j] += quiet * g.ux;
                w.quietY[j] += quiet * g.uy;
            }
        }
        w.shiftX[i] += shiftX;
        w.shiftY[i] += shiftY;
        if constexpr (kSettling) {
            w.quietX[i] += quietX;
            w.quietY[i] += quietY;
        }
    }
    const float maxShift = 0.25f * p.spacing;
    for (int i = 0; i < w.size; ++i) {
        const float length2 = w.shiftX[i] * w.shiftX[i] + w.shiftY[i] * w.shiftY[i];
        const float scale = length2 > maxShift * maxShift ? maxShift / std::sqrt(length2) : 1.0f;
        w.x[i] += scale * w.shiftX[i];
        w.y[i] += scale * w.shiftY[i];
        if constexpr (kSettling) {
            w.x0[i] += scale * w.quietX[i];
            w.y0[i] += scale * w.quietY[i];
        }
    }
}

}  // namespace regolith::fluid
