#include "liquids/archimedes/measuring_aids.h"

#include "engine/render/canvas.h"
#include "engine/runtime/game.h"
#include "engine/runtime/physics_debug_view.h"
#include "engine/runtime/room.h"
#include "liquids/archimedes/water_surface_controller.h"
#include "liquids/lab_colours.h"

namespace regolith::liquids {

namespace {

constexpr unsigned kDebugLayers = 119;

}  // namespace

void MarkerLines::onDraw() {
    render::Canvas& canvas = game().canvas();
    canvas.setColor(kBlue);
    runtime::drawPhysicsDebugView(world(), canvas, kDebugLayers);
    canvas.setAlpha(1.0f);
    // The markers follow the pointer as it stands when the frame is drawn.
    if (rightPressed_) coord_y = game().pointer().y;
    if (middlePressed_) coord_y1 = game().pointer().y;
    rightPressed_ = middlePressed_ = false;
    canvas.setColor(kRed);
    canvas.drawLine(0, coord_y, 1024, coord_y, 1);
    canvas.setColor(kBlue);
    canvas.drawLine(0, coord_y1, 1024, coord_y1, 1);
}

// Counts what lies below the blue marker and above the red one; with the red marker higher up
// nothing can lie between them.
void CountButton::onControlPress() {
    const auto* lines = room().first<MarkerLines>(kMarkerLinesType);
    if (lines == nullptr) return;
    for (auto* controller : room().every<WaterSurfaceController>(kWaterSurfaceControllerType))
        controller->cnt_density = controller->countBetween(lines->coord_y1, lines->coord_y);
}

}  // namespace regolith::liquids
