/*
 * Chooses the two ranges of y open to drawing from the room's name, and recomputes them from
 * terrain paths for the rooms that have them. bandsForRoom gives the starting bands and the path
 * numbers, if any; bandsFromPaths then needs those numbers and an x.
 */
#include "shapes/drawing_bands.h"

#include <algorithm>
#include <string>

namespace regolith::shapes {

namespace {

bool oneOf(std::string_view name, std::initializer_list<std::string_view> rooms) {
    return std::find(rooms.begin(), rooms.end(), name) != rooms.end();
}

PathPoint firstPointRightOf(const content::PathAssets& paths, int path, double px) {
    auto it = paths.find(path);
    if (it == paths.end()) return {};
    // The search follows stored order and wants x strictly greater than px, so a point level with
    // px is passed over.
    for (const physics::Vec2& p : it->second)
        if (p.x > px) return {p.x, p.y};
    return {};
}

}  // namespace

RoomBands bandsForRoom(std::string_view roomName) {
    auto fixed = [](double lower, double upper) {
        RoomBands bands;
        // Both bands get the same range, so a test that accepts either band behaves as if there
        // were one.
        bands.band1 = bands.band2 = {lower, upper};
        return bands;
    };
    if (oneOf(roomName, {"room_space_robot_09", "room_space_robot_10", "room_space_robot_18"}))
        return fixed(0, 400);
    if (oneOf(roomName, {"room_space_robot_12", "room_space_robot_13", "room_space_robot_14",
                         "room_space_robot_15", "room_space_robot_16"}))
        return fixed(90, 640);
    // Rooms not listed above get 0 to 600. The two rooms with paths start from it as well, until
    // bands are computed from their paths.
    RoomBands bands = fixed(0, 600);
    if (roomName == "room_space_robot_20") bands.paths = PathRoles{6, 12, 13, 14};
    if (roomName == "room_space_robot_21") bands.paths = PathRoles{8, 9, 10, 11};
    if (bands.paths) bands.bordersDrawn = false;
    return bands;
}

PathBands bandsFromPaths(const content::PathAssets& paths, const PathRoles& roles, double px) {
    PathBands out;
    const std::array<int, 4> order{roles.ceiling, roles.floor, roles.islandTop, roles.islandBottom};
    for (std::size_t i = 0; i < order.size(); ++i) out.found[i] = firstPointRightOf(paths, order[i], px);
    const double ceiling = out.found[0].y, floor = out.found[1].y;
    const double islandTop = out.found[2].y, islandBottom = out.found[3].y;
    // Only when both island points have y 0 is there taken to be no island. With ceiling 80 and
    // floor 560, both bands are then 80 to 560; an island from 200 to 300 splits that into 80 to
    // 200 and 300 to 560.
    if (islandTop == 0.0 && islandBottom == 0.0) {
        out.band1 = out.band2 = {ceiling, floor};
    } else {
        out.band1 = {ceiling, islandTop};
        out.band2 = {islandBottom, floor};
    }
    return out;
}

}  // namespace regolith::shapes
