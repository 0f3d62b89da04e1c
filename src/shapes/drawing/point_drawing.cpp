/*
 * Keeps a drawn shape's points and its pins in step. addPoint stores the position in points and
 * the pin's id in the game-wide inst_id, one slot further on; drawPinLines later finds the pins
 * through those ids. It relies on max_cnt, which is zeroed here and otherwise set by the derived
 * controllers after a press.
 */
#include "shapes/drawing/point_drawing.h"

#include <cmath>

#include "core/globals.h"
#include "engine/render/canvas.h"
#include "engine/runtime/game.h"
#include "engine/runtime/room.h"
#include "shapes/start/shape_pins.h"

namespace regolith::shapes {

namespace {
constexpr double kMinPointSpacing = 10.0;
}

void PointDrawing::resetDrawing() {
    core::Globals& g = core::globals(game());
    points.clear();
    next = 0;
    g.max_cnt = 0;
    // All slots, the last one too: a pin id left over from an earlier visit must not be welded.
    g.inst_id.fill(0);
    g.pair_angle = 0.0;
}

bool PointDrawing::addPoint(double px, double py) {
    if (next >= core::kPointSlots) return false;
    if (next > 0) {
        const auto last = static_cast<std::size_t>(next - 1);
        coord_delta = std::hypot(px - points.point_x[last], py - points.point_y[last]);
        // Exactly 10 pixels is still too close: from (0, 0), a press at (6, 8) is refused and one
        // at (6, 9) is taken. coord_delta keeps the measured distance either way.
        if (coord_delta <= kMinPointSpacing) return false;
    }
    points.set(next, px, py);
    ++next;
    const auto fx = static_cast<float>(px), fy = static_cast<float>(py);
    runtime::Entity* pin = room().create(kPinType, fx, fy);
    pin->freeze();
    // next has already moved on, so the pin of point 0 goes into slot 1 and slot 0 stays at zero.
    core::globals(game()).inst_id[static_cast<std::size_t>(next)] = pin->id();
    if (next == 1) room().create(kAnchorType, fx, fy);
    return true;
}

void PointDrawing::drawPinLines() const {
    const core::Globals& g = core::globals(game());
    render::Canvas& canvas = game().canvas();
    canvas.setColor({255, 0, 0});
    // Starts at 1 to match the pin slots: a max_cnt of 3 joins slots 1 to 2 and 2 to 3. The second
    // condition keeps i + 1 inside the array.
    for (int i = 1; i < g.max_cnt && i + 1 < static_cast<int>(g.inst_id.size()); ++i) {
        const runtime::Entity* a = room().find(g.inst_id[static_cast<std::size_t>(i)]);
        const runtime::Entity* b = room().find(g.inst_id[static_cast<std::size_t>(i + 1)]);
        // A pin that is gone drops only the lines that touch it; the others are still drawn.
        if (a == nullptr || b == nullptr || !a->hasBody() || !b->hasBody()) continue;
        const physics::Vec2 pa = world().position(a->body());
        const physics::Vec2 pb = world().position(b->body());
        canvas.drawLine(pa.x, pa.y, pb.x, pb.y, 4.0f);
    }
}

}  // namespace regolith::shapes
