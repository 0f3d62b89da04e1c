#pragma once
// The readouts that the particle heat scenes share, bare numbers in a column at x = 32: in red the
// particles made at the start and two counts that stay 0, in yellow the spin rate last given. A
// scene adds its own readouts to the column's free rows.
#include "engine/runtime/game.h"

namespace regolith::gases {

inline constexpr float kHeatReadoutX = 32.0f;

struct HeatReadouts {
    double base_part_count = 0;
    double cnt = 0;
    double cnt_density = 0;
    double rot_speed = 0;
};

void drawHeatReadouts(runtime::Game& game, const HeatReadouts& values);

}  // namespace regolith::gases
