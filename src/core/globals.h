#pragma once
// The game-wide variables, each under the name the game gives it. They keep their values for the
// whole run, across room changes; every Game has its own set.
#include <array>
#include <cstdint>

#include "core/handle_vars.h"
#include "core/marks.h"
#include "engine/runtime/game.h"
#include "engine/runtime/game_state.h"

namespace regolith::core {

struct Globals : runtime::GameState {
    // level flow
    double progress_counter = 0;  // position of the level being played, or the room to resume at
    int luno_start_end = 0;       // entry side of the rover: 0 left, 1 right
    // drive buttons
    int left_pressed = 0;
    int right_pressed = 0;
    // drawn shapes
    std::int64_t fixture_100 = 0;  // id of the drawing controller, 0 for none
    int fixture_done = 0;          // the drawn shape has been started
    // Pins of the drawn shape by point number: slot k holds the pin of the k-th point, 0 for none.
    std::array<std::int64_t, 101> inst_id{};
    int max_cnt = 0;              // points placed
    int disable_draw = 0;         // the drawing controller draws nothing
    int disable_phy_fixture = 0;  // a segment met an obstacle: the shape can no longer start
    // What the crossing test met on the last segment it tested, one per obstacle type; -4 for none.
    std::int64_t obj_cross = kNoEntity, obj_cross1 = kNoEntity, obj_cross2 = kNoEntity,
                 obj_cross3 = kNoEntity, obj_cross4 = kNoEntity, obj_cross5 = kNoEntity,
                 obj_cross6 = kNoEntity, obj_cross7 = kNoEntity, obj_cross8 = kNoEntity,
                 obj_cross9 = kNoEntity, obj_cross10 = kNoEntity, obj_cross11 = kNoEntity,
                 obj_cross12 = kNoEntity, obj_cross13 = kNoEntity, obj_cross14 = kNoEntity;
    double pair_angle = 0;  // angle (radians) of the last strip built
    FixtureVar fixture_bind, fixture_bind1, fixture_bind2, fixture_bind3, fixture_bind4;
    // Archimedes experiment: which of the six bodies was chosen
    std::array<int, 6> select_obj{};
    // water war shot
    double a1 = 0, power_x = 0, power_y = 0;
    // gas pressure gauge
    double force1 = 0;

    nlohmann::json dump() const override;
};

// The variables of the game that `game` runs.
Globals& globals(runtime::Game& game);

}  // namespace regolith::core
