#pragma once
// Where a room lets the player place points: two bands of y. Most rooms have fixed bands; the
// cave rooms follow their terrain paths, so the bands are worked out afresh at each press.
#include <array>
#include <optional>

#include "engine/content/room_map.h"

namespace regolith::shapes {

struct Band {
    double lower = 0.0, upper = 0.0;
    // Strictly inside: a press on a bound adds nothing.
    bool contains(double y) const { return y > lower && y < upper; }
};

// Path asset numbers playing the four roles: the cave's ceiling and floor, and the upper and
// lower side of an island inside it.
struct PathRoles {
    int ceiling = 0, floor = 0, islandTop = 0, islandBottom = 0;
};

struct RoomBands {
    Band band1, band2;
    bool bordersDrawn = true;
    std::optional<PathRoles> paths;  // bands follow these paths at each press
};

// The room's bands from its map properties band_y_min, band_y_max (band 1), band_y_min1,
// band_y_max1 (band 2) and band_paths: empty for fixed bands, or the four path assets
// "ceiling,floor,island top,island bottom" that the bands follow from the first press on. Borders
// are drawn only for fixed bands. Throws ContentError naming the room's file for a fault.
RoomBands bandsForRoom(const content::RoomMap& map, const content::PathAssets& paths);

struct PathBands {
    Band band1, band2;
    // The point found on the ceiling, floor, island top and island bottom paths, in that order.
    std::array<Vec2d, 4> found;
};

// For each role, the first point of its path with x greater than px ((0, 0) when there is none).
// Where no island point lies to the right, both bands run from ceiling to floor; otherwise the
// first runs from ceiling to island top and the second from island bottom to floor.
PathBands bandsFromPaths(const content::PathAssets& paths, const PathRoles& roles, double px);

}  // namespace regolith::shapes
