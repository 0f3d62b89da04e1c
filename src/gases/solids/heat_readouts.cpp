#include "gases/solids/heat_readouts.h"

#include "gases/readouts.h"

namespace regolith::gases {

void drawHeatReadouts(runtime::Game& game, const HeatReadouts& values) {
    Readouts out(game);
    out.valueAt(kHeatReadoutX, 32.0f, "", values.base_part_count, kReadoutRed);
    out.valueAt(kHeatReadoutX, 52.0f, "", values.cnt, kReadoutRed);
    out.valueAt(kHeatReadoutX, 82.0f, "", values.cnt_density, kReadoutRed);
    out.valueAt(kHeatReadoutX, 142.0f, "", values.rot_speed, kReadoutYellow);
}

}  // namespace regolith::gases
