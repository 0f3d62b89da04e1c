#include "engine/fluid/incompressibility.h"

#include <algorithm>
#include <cmath>

#include "engine/fluid/kernels.h"

namespace regolith::fluid {

void PressureSolver::reserve(int particles, int pairs) {
    start_.resize(static_cast<std::size_t>(particles) + 1);
    for (auto* v : {&unitX_, &unitY_, &slope_, &densitySlope_, &closing_}) {
        v->resize(static_cast<std::size_t>(pairs));
    }
    other_.resize(static_cast<std::size_t>(pairs));
}

// Runs come in order of their first particle, so each loop keeps that particle's sums in registers
// for its whole run and only scatters to the second one: no store waits on the one before.
void PressureSolver::measure(const PairRuns& pairs, WorkSet& w, const SolverParams& p) {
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
void PressureSolver::measurePairs(const PairRuns& pairs, WorkSet& w, const SolverParams& p) {
    const float reach2 = p.reach * p.reach;
    const float inverseReach = 1.0f / p.reach;
    const float inverseRest = 1.0f / p.restDensity;
    std::fill_n(w.density.begin(), w.size, densityKernel(0.0f));
    int kept = 0;
    start_[0] = 0;
    for (int i = 0; i < w.size; ++i) {
        const float xi = w.x[i], yi = w.y[i];
        [[maybe_unused]] const float moveXi = xi - w.x0[i], moveYi = yi - w.y0[i];
        float density = 0.0f;
        for (int k = pairs.start[i]; k < pairs.start[i + 1]; ++k) {
            if (!(pairs.mode[k] & kPairPressure)) continue;
            const int j = pairs.other[k];
            const float dx = w.x[j] - xi, dy = w.y[j] - yi;
            if (dx * dx + dy * dy >= reach2) continue;
            const Separation apart = separation(w.x.data(), w.y.data(), i, j);
            const float q = apart.distance * inverseReach;
            const float weight = densityKernel(q);
            density += weight;
            w.density[j] += weight;
            const float slope = pressureSlope(q) * inverseReach * inverseRest;
            const float densitySlope = densityKernelSlope(q) * inverseReach;
            other_[kept] = j;
            unitX_[kept] = apart.nx;
            unitY_[kept] = apart.ny;
            slope_[kept] = slope;
            densitySlope_[kept] = densitySlope;
            if constexpr (kSettling) {
                const float opening =
                    (w.x[j] - w.x0[j] - moveXi) * apart.nx + (w.y[j] - w.y0[j] - moveYi) * apart.ny;
                closing_[kept] = std::max(-opening, 0.0f);
            }
            ++kept;
        }
        w.density[i] += density;
        start_[i + 1] = kept;
    }
}

// Between iterations the particles move by a fraction of a spacing, so each pair's density weight
// changes to first order by its slope times how far the pair's distance changed.
void PressureSolver::remeasure(WorkSet& w, const SolverParams& p) {
    for (int i = 0; i < w.size; ++i) {
        w.shiftX[i] = w.x[i] - w.lastX[i];
        w.shiftY[i] = w.y[i] - w.lastY[i];
        w.lastX[i] = w.x[i];
        w.lastY[i] = w.y[i];
    }
    for (int i = 0; i < w.size; ++i) {
        const float sxi = w.shiftX[i], syi = w.shiftY[i];
        float density = 0.0f;
        for (int k = start_[i]; k < start_[i + 1]; ++k) {
            const int j = other_[k];
            const float change =
                densitySlope_[k] * ((w.shiftX[j] - sxi) * unitX_[k] + (w.shiftY[j] - syi) * unitY_[k]);
            density += change;
            w.density[j] += change;
        }
        w.density[i] += density;
    }
    updateMultipliers(w, p);
}

// The multiplier of position-based fluids (Macklin and Müller, "Position based fluids", SIGGRAPH
// 2013, eq. 11), for the one-sided constraint C_i = ρ_i / ρ0 - 1 <= 0:
//     λ_i = max(C_i, 0) / Σ_k |∇_k C_i|²,
// with the denominator taken once, for a particle of the rest lattice, and tripled (see
// deriveParams). push() then moves each pair apart by (eq. 12) Δx = (λ_i + λ_j) ∇W(x_j - x_i) / ρ0,
// whose gradient is slope_ times the unit vector.
void PressureSolver::updateMultipliers(WorkSet& w, const SolverParams& p) const {
    const float inverseRest = 1.0f / p.restDensity;
    for (int i = 0; i < w.size; ++i) {
        w.lambda[i] = std::max(w.density[i] * inverseRest - 1.0f, 0.0f) * p.inverseStiffness;
    }
}

void PressureSolver::push(WorkSet& w, const SolverParams& p) {
    if (!w.uniformMass) {
        if (w.freshCount > 0) {
            pushPairs<true, true>(w, p);
        } else {
            pushPairs<false, true>(w, p);
        }
    } else if (w.freshCount > 0) {
        pushPairs<true, false>(w, p);
    } else {
        pushPairs<false, false>(w, p);
    }
}

// With fresh particles about, each pair's push is split: what stops the pair closing in is motion,
// and of the rest, the pair's freshness is overlap undone, which moves both particles without
// setting them in motion (their start positions move with them). Where the masses differ, a pair's
// push is shared by inverse mass, so it moves the pair apart as far as before and keeps its momentum:
// that is what lifts a group lighter than the liquid and lets a denser one through.
template <bool kSettling, bool kWeighted>
void PressureSolver::pushPairs(WorkSet& w, const SolverParams& p) {
    std::fill_n(w.shiftX.begin(), w.size, 0.0f);
    std::fill_n(w.shiftY.begin(), w.size, 0.0f);
    if constexpr (kSettling) {
        std::fill_n(w.quietX.begin(), w.size, 0.0f);
        std::fill_n(w.quietY.begin(), w.size, 0.0f);
    }
    for (int i = 0; i < w.size; ++i) {
        const float lambdaI = w.lambda[i];
        float shiftX = 0.0f, shiftY = 0.0f, quietX = 0.0f, quietY = 0.0f;
        for (int k = start_[i]; k < start_[i + 1]; ++k) {
            const int j = other_[k];
            const float amount = (lambdaI + w.lambda[j]) * slope_[k];
            float shareI = 1.0f, shareJ = 1.0f;
            if constexpr (kWeighted) {
                const float both = w.inverseMass[i] + w.inverseMass[j];
                shareI = 2.0f * w.inverseMass[i] / both;
                shareJ = 2.0f * w.inverseMass[j] / both;
            }
            shiftX -= shareI * amount * unitX_[k];
            shiftY -= shareI * amount * unitY_[k];
            w.shiftX[j] += shareJ * amount * unitX_[k];
            w.shiftY[j] += shareJ * amount * unitY_[k];
            if constexpr (kSettling) {
                const float stopping = std::min(amount, 0.5f * closing_[k]);
                closing_[k] -= 2.0f * stopping;
                const float quiet = std::max(w.freshness[i], w.freshness[j]) * (amount - stopping);
                quietX -= shareI * quiet * unitX_[k];
                quietY -= shareI * quiet * unitY_[k];
                w.quietX[j] += shareJ * quiet * unitX_[k];
                w.quietY[j] += shareJ * quiet * unitY_[k];
            }
        }
        w.shiftX[i] += shiftX;
        w.shiftY[i] += shiftY;
        if constexpr (kSettling) {
            w.quietX[i] += quietX;
            w.quietY[i] += quietY;
        }
    }
    const float maxShift = p.maxShift;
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
