#pragma once
// Counting particles in a rectangle, live: each particle carries a mark for the region, set while it
// is counted inside, so the count always equals the particles inside as of this frame's positions,
// counts a particle that comes back again, and never counts one twice.
namespace regolith::core {

// Bounds are exclusive: a particle exactly on an edge is outside.
struct CountRegion {
    float left, top, right, bottom;

    bool holds(float x, float y) const { return left < x && x < right && top < y && y < bottom; }
};

// Brings a particle's mark and the region's count up to date with whether the particle is inside
// now. True when the particle has just come in.
inline bool followRegion(int& mark, int& count, bool inside) {
    if (inside && mark == 0) {
        mark = 1;
        ++count;
        return true;
    }
    if (!inside && mark == 1) {
        mark = 0;
        --count;
    }
    return false;
}

}  // namespace regolith::core
