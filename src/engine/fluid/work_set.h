#pragma once
// The live particles of one step, sorted by grid cell so that neighbours sit close in memory. The
// step gathers them from the store, works on these arrays only, and scatters the result back.
#include <array>
#include <cstdint>
#include <vector>

namespace regolith::fluid {

struct WorkSet {
    int size = 0;
    int freshCount = 0;         // particles still settling in from being made
    bool allPlainWater = true;  // no flags and no groups: every pair is a plain pressure pair
    bool uniformMass = true;    // every particle as dense as the field: pushes split evenly
    std::vector<float> x, y;    // current (predicted, then corrected) position
    std::vector<float> x0, y0;  // position at the start of the step
    std::vector<float> sx, sy;  // position the grid sorted them by
    std::vector<float> vx, vy;
    std::vector<unsigned> flags;
    std::vector<int> group;
    std::vector<int> slot;  // where the particle lives in the store
    // Scratch of the density constraint: kernel sum, its multiplier, the shift each iteration
    // gathers and where the densities were last brought up to date.
    std::vector<float> density, lambda, shiftX, shiftY, lastX, lastY;
    std::vector<float> freeSpeed;       // speed the step gave a particle before pressure had its say
    std::vector<float> freeX, freeY;    // and how far it moved it
    std::vector<std::uint8_t> crowded;  // fresh and made in or beside a crowd denser than a liquid stands
    std::vector<float> freshness;       // the store's, see there
    std::vector<float> inverseMass;     // over a field particle's: the field's density over its own
    // The part of an iteration's shift that undoes a fresh particle's overlap rather than moving it.
    std::vector<float> quietX, quietY;

    void reserve(int n) {
        for (auto* v : floatArrays()) v->reserve(n);
        flags.reserve(n);
        group.reserve(n);
        slot.reserve(n);
        crowded.reserve(n);
    }
    void resize(int n) {
        size = n;
        for (auto* v : floatArrays()) v->resize(n);
        flags.resize(n);
        group.resize(n);
        slot.resize(n);
        crowded.resize(n);
    }

  private:
    std::array<std::vector<float>*, 21> floatArrays() {
        return {&x,         &y,       &x0,     &y0,        &sx,     &sy,     &vx,
                &vy,        &density, &lambda, &shiftX,    &shiftY, &lastX,  &lastY,
                &freeSpeed, &freeX,   &freeY,  &freshness, &quietX, &quietY, &inverseMass};
    }
};

}  // namespace regolith::fluid
