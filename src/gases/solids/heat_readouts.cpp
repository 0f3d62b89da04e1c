/*
 * Writes the shared numbers at fixed heights in one column, leaving gaps and the space below y =
 * 142 for the rows a scene adds itself.
 */
#include "gases/solids/heat_readouts.h"

#include "core/readouts.h"

namespace regolith::gases {

void drawHeatReadouts(runtime::Game& game, const HeatReadouts& values) {
    core::Readouts out(game);
    out.valueAt(kHeatReadoutX, 32.0f, "", values.base_part_count, core::kReadoutRed);
    out.valueAt(kHeatReadoutX, 52.0f, "", values.cnt, core::kReadoutRed);
    out.valueAt(kHeatReadoutX, 82.0f, "", values.cnt_density, core::kReadoutRed);
    out.valueAt(kHeatReadoutX, 142.0f, "", values.rot_speed, core::kReadoutYellow);
}

}  // namespace regolith::gases
