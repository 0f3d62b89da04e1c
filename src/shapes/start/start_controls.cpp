/*
 * Guards the start and the removal of a drawn shape. A start control checks its own flag and the
 * shared globals, finds the drawing through fixture_100, hands its points to startDrawnShape and
 * keeps the last strip's offset. The destroy control reads the heavy starter's flag to learn
 * whether there is a shape to remove.
 */
#include "shapes/start/start_controls.h"

#include "core/globals.h"
#include "engine/runtime/game.h"
#include "engine/runtime/room.h"
#include "shapes/drawing/point_drawing.h"
#include "shapes/start/shape_pins.h"
#include "shapes/start/shape_start.h"

namespace regolith::shapes {

void StartControl::onCreate() {
    PressableControl::onCreate();
    one_time_only = 0;
    core::globals(game()).fixture_done = 0;
    deltaX = 0.0;
    deltaY = 0.0;
}

void StartControl::onControlPress() {
    core::Globals& g = core::globals(game());
    if (one_time_only != 0 || g.disable_phy_fixture != 0 || room().first(kAnchorType) == nullptr) return;
    const auto* drawing = dynamic_cast<const PointDrawing*>(room().find(g.fixture_100));
    if (drawing == nullptr) return;
    // Set only after every check has passed, so a refused press leaves the control usable.
    one_time_only = 1;
    const StripBuildResult built = startDrawnShape(room(), drawing->points, material_);
    if (built.strips > 0) {
        deltaX = built.lastDelta.x;
        deltaY = built.lastDelta.y;
    }
}

void FixtureDestroyControl::onControlPress() {
    const auto* starter = room().first<StartControl>(kHeavyStartType);
    if (starter == nullptr || starter->one_time_only != 1) return;
    for (runtime::Entity* e : room().every(kAnchorType)) e->destroy();
    for (runtime::Entity* e : room().every(kPinType)) e->destroy();
    core::globals(game()).disable_draw = 1;
}

}  // namespace regolith::shapes
