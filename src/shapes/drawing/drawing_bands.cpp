/*
 * Works out where points may be placed, as two ranges of y. bandsForRoom reads and checks the
 * room's properties once; when they name paths, bandsFromPaths turns those paths into new bands
 * for a given x. Since y grows downward, the lower bound of a band is its upper edge on the
 * screen.
 */
#include "shapes/drawing/drawing_bands.h"

#include <charconv>
#include <string>

#include "core/room_properties.h"

namespace regolith::shapes {

namespace {

// Takes the first match in stored order, which is the nearest one only if the path runs from left
// to right. A point exactly at px does not count: with points at x 0, 100 and 200, a px of 100
// gives the one at 200.
Vec2d firstPointRightOf(const content::PathAssets& paths, int path, double px) {
    auto it = paths.find(path);
    if (it == paths.end()) return {};
    for (const physics::Vec2& p : it->second)
        if (p.x > px) return {p.x, p.y};
    return {};
}

Band bandOf(const core::RoomProperties& facts, const content::RoomMap& map, const char* lower,
            const char* upper) {
    const double height = map.height;
    const Band band{facts.number(lower, 0.0, height), facts.number(upper, 0.0, height)};
    // Equal bounds fail too, because Band::contains is strict and such a band would accept
    // nothing.
    if (band.lower >= band.upper) facts.fail(lower, "must lie above " + std::string(upper));
    return band;
}

// "" or four path asset numbers, each one the room's paths hold.
std::optional<PathRoles> pathRolesOf(const core::RoomProperties& facts, const content::PathAssets& paths) {
    constexpr const char* kName = "band_paths";
    const std::string text = facts.text(kName);
    if (text.empty()) return std::nullopt;
    std::array<int, 4> numbers{};
    const char* at = text.data();
    const char* end = text.data() + text.size();
    for (std::size_t i = 0; i < numbers.size(); ++i) {
        const auto [next, error] = std::from_chars(at, end, numbers[i]);
        const bool last = i + 1 == numbers.size();
        // Each number but the last must be followed by a comma, and the last must end the text.
        // "6,12,13,14" passes; "6,12,13" fails at the third number, and "6, 12,13,14" at the
        // second, since from_chars does not skip spaces. Testing next against end first keeps the
        // comma test from reading past the text.
        if (error != std::errc() || (last ? next != end : next == end || *next != ','))
            facts.fail(kName,
                       "must be empty or four path numbers \"ceiling,floor,island top,island bottom\"");
        if (!paths.count(numbers[i]))
            facts.fail(kName, "names path " + std::to_string(numbers[i]) + ", which does not exist");
        // Steps over the comma, which the check above has just confirmed.
        at = last ? next : next + 1;
    }
    return PathRoles{numbers[0], numbers[1], numbers[2], numbers[3]};
}

}  // namespace

RoomBands bandsForRoom(const content::RoomMap& map, const content::PathAssets& paths) {
    const core::RoomProperties facts(map);
    RoomBands bands;
    bands.band1 = bandOf(facts, map, "band_y_min", "band_y_max");
    bands.band2 = bandOf(facts, map, "band_y_min1", "band_y_max1");
    bands.paths = pathRolesOf(facts, paths);
    bands.bordersDrawn = !bands.paths;
    return bands;
}

PathBands bandsFromPaths(const content::PathAssets& paths, const PathRoles& roles, double px) {
    PathBands out;
    const std::array<int, 4> order{roles.ceiling, roles.floor, roles.islandTop, roles.islandBottom};
    for (std::size_t i = 0; i < order.size(); ++i) out.found[i] = firstPointRightOf(paths, order[i], px);
    const double ceiling = out.found[0].y, floor = out.found[1].y;
    const double islandTop = out.found[2].y, islandBottom = out.found[3].y;
    // A y of 0 stands for "no point found", and both sides must be missing before the island is
    // ignored.
    if (islandTop == 0.0 && islandBottom == 0.0) {
        out.band1 = out.band2 = {ceiling, floor};
    } else {
        // With ceiling 100, floor 500 and an island from 250 to 320, the bands are 100 to 250 and
        // 320 to 500, which leaves the island itself closed.
        out.band1 = {ceiling, islandTop};
        out.band2 = {islandBottom, floor};
    }
    return out;
}

}  // namespace regolith::shapes
