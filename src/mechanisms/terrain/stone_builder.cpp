/*
 * Builds a closed ring of strips around a stone. onCreate only works out the ring's base level and
 * starts the timer; onTimer then fills the point list, creates the anchor and hands both to
 * buildStrips, keeping the strip count it returns.
 */
#include "mechanisms/terrain/stone_builder.h"

#include <array>
#include <utility>

#include "core/globals.h"
#include "engine/runtime/game.h"
#include "engine/runtime/room.h"
#include "shapes/strips/strip_builder.h"
#include "shapes/strips/strip_materials.h"

namespace regolith::mechanisms {

namespace {

constexpr int kBuildTimer = 0;

// The ring from slot 1 on, relative to (shift_x, result_y); the last point comes back to slot 0.
constexpr std::array<std::pair<double, double>, 14> kRing{{{27, 63},
                                                           {100, 25},
                                                           {141, 1},
                                                           {183, 14},
                                                           {222, 49},
                                                           {239, 103},
                                                           {236, 162},
                                                           {226, 194},
                                                           {188, 207},
                                                           {117, 215},
                                                           {51, 211},
                                                           {14, 207},
                                                           {5, 185},
                                                           {0, 120}}};

}  // namespace

void StoneFixtureCntrl::onCreate() {
    // With the default values this is 370 - 120 = 250, the level the ring's y offsets count from.
    result_y = shift_y - minus_y;
    points.clear();
    setTimer(kBuildTimer, 1);
}

void StoneFixtureCntrl::onTimer(int timer) {
    if (timer != kBuildTimer) return;
    // Slot 0 has to coincide with the last ring point, (0, 120), which lands on 250 + 120 = 370.
    // This holds only while minus_y is 120; another value leaves the ring open.
    points.set(0, shift_x, shift_y);
    room().create(kBigRockHoleType, static_cast<float>(shift_x), static_cast<float>(shift_y));
    for (std::size_t i = 0; i < kRing.size(); ++i)
        points.set(static_cast<int>(i) + 1, shift_x + kRing[i].first, result_y + kRing[i].second);
    // Looked up after the create above, so there is a hole to find.
    runtime::Entity* anchor = room().first(kBigRockHoleType);
    const shapes::StripJob job{points, *anchor, room().every(kBigRockHoleType), shapes::kHeavyStrip};
    strips = shapes::buildStrips(job, pair_angle, core::globals(game()).fixture_bind).strips;
}

}  // namespace regolith::mechanisms
