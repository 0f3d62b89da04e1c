/*
 * Writes the game-wide variables out as one JSON object and gives typed access to the state that a
 * game carries.
 */
#include "core/globals.h"

namespace regolith::core {

// The list is kept by hand: a variable added to Globals appears in the dump only once it has a
// line here.
nlohmann::json Globals::dump() const {
    // Pairs that each begin with a string make a JSON object; inst_id and select_obj become arrays
    // inside it, of 101 and 6 numbers.
    return {
        {"progress_counter", progress_counter},
        {"luno_start_end", luno_start_end},
        {"left_pressed", left_pressed},
        {"right_pressed", right_pressed},
        {"fixture_100", fixture_100},
        {"fixture_done", fixture_done},
        {"inst_id", inst_id},
        {"max_cnt", max_cnt},
        {"disable_draw", disable_draw},
        {"disable_phy_fixture", disable_phy_fixture},
        {"obj_cross", obj_cross},
        {"obj_cross1", obj_cross1},
        {"obj_cross2", obj_cross2},
        {"obj_cross3", obj_cross3},
        {"obj_cross4", obj_cross4},
        {"obj_cross5", obj_cross5},
        {"obj_cross6", obj_cross6},
        {"obj_cross7", obj_cross7},
        {"obj_cross8", obj_cross8},
        {"obj_cross9", obj_cross9},
        {"obj_cross10", obj_cross10},
        {"obj_cross11", obj_cross11},
        {"obj_cross12", obj_cross12},
        {"obj_cross13", obj_cross13},
        {"obj_cross14", obj_cross14},
        {"pair_angle", pair_angle},
        {"fixture_bind", fixture_bind.value()},
        {"fixture_bind1", fixture_bind1.value()},
        {"fixture_bind2", fixture_bind2.value()},
        {"fixture_bind3", fixture_bind3.value()},
        {"fixture_bind4", fixture_bind4.value()},
        {"select_obj", select_obj},
        {"a1", a1},
        {"power_x", power_x},
        {"power_y", power_y},
        {"force1", force1},
    };
}

Globals& globals(runtime::Game& game) {
    // The cast is unchecked, so the game must have been made with a Globals as its state.
    return static_cast<Globals&>(game.state());
}

}  // namespace regolith::core
