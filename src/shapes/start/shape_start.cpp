/*
 * Releases the anchors, then joins the pins and builds the strips, leaving the last strip's angle
 * and fixture in the shared globals.
 */
#include "shapes/start/shape_start.h"

#include "core/globals.h"
#include "shapes/start/shape_pins.h"

namespace regolith::shapes {

StripBuildResult startDrawnShape(runtime::Room& room, const core::PointList& points,
                                 const physics::Material& material) {
    core::Globals& g = core::globals(room.game());
    for (runtime::Entity* anchor : room.every(kAnchorType)) anchor->unfreeze();
    g.fixture_done = 1;

    runtime::Entity* anchor = room.first(kAnchorType);
    if (anchor == nullptr) return {};
    // Slot 0 is not looked at; an id of 0 or one whose entity has gone is passed over.
    for (std::size_t slot = 1; slot < g.inst_id.size(); ++slot) {
        runtime::Entity* pin = g.inst_id[slot] != 0 ? room.find(g.inst_id[slot]) : nullptr;
        if (pin == nullptr) continue;
        pin->unfreeze();
        weldPin(*anchor, *pin);
    }
    // Strips go on every anchor's body, but their coordinates are relative to the first.
    const StripJob job{points, *anchor, room.every(kAnchorType), material};
    return buildStrips(job, g.pair_angle, g.fixture_bind);
}

}  // namespace regolith::shapes
