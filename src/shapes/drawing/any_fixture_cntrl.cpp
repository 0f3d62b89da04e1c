/*
 * Lets the player draw a shape point by point and shows it each frame. A press brings the bands up
 * to date, then places a point if the spot is allowed; the draw step tests the segments and
 * records a crossing in disable_phy_fixture, which in turn decides the colour and whether lines
 * appear. onCreate has to run first, since it resets those game-wide flags and loads the room's
 * bands that presses and frames rely on.
 */
#include "shapes/drawing/any_fixture_cntrl.h"

#include "core/controls.h"
#include "core/globals.h"
#include "engine/render/canvas.h"
#include "engine/runtime/game.h"
#include "engine/runtime/room.h"
#include "shapes/drawing/crossing_test.h"

namespace regolith::shapes {

namespace {
constexpr render::Rgb kYellow{255, 255, 0};
// The player should see at once that a crossing spoilt the shape, not only miss its lines.
constexpr render::Rgb kSpoiltPoint{255, 96, 64};
constexpr float kPointRadius = 5.0f;
constexpr int kBorderDashes = 30;
// Dashes start every 40 pixels and, with next_x at 0 and next_y at 20, are 20 long with gaps of
// 20; the thirtieth runs from 1160 to 1180.
constexpr double kDashPitch = 40.0;
constexpr std::size_t kFirstClearedResults = 9;
}  // namespace

void AnyFixtureCntrl::onCreate() {
    core::Globals& g = core::globals(game());
    resetDrawing();
    g.disable_draw = 0;
    g.disable_phy_fixture = 0;
    // The first nine results start out empty; the test itself gives the others their first value.
    for (std::size_t i = 0; i < kFirstClearedResults; ++i) g.*kObstacleTypes[i].result = core::kNoEntity;
    roomBands_ = bandsForRoom(room().map(), game().paths());
    setBands(roomBands_.band1, roomBands_.band2);
}

void AnyFixtureCntrl::setBands(const Band& first, const Band& second) {
    y_min = first.lower;
    y_max = first.upper;
    y_min1 = second.lower;
    y_max1 = second.upper;
}

// Replaces the current bands with those at px and keeps the four path points they came from in the
// x_path and y_path members.
void AnyFixtureCntrl::followPaths(const PathRoles& roles, double px) {
    const PathBands bands = bandsFromPaths(game().paths(), roles, px);
    setBands(bands.band1, bands.band2);
    x_path = bands.found[0].x;
    y_path = bands.found[0].y;
    x_path1 = bands.found[1].x;
    y_path1 = bands.found[1].y;
    x_path2 = bands.found[2].x;
    y_path2 = bands.found[2].y;
    x_path3 = bands.found[3].x;
    y_path3 = bands.found[3].y;
}

bool AnyFixtureCntrl::insideBands(double py) const {
    // One band is enough. Where the two are equal, the second test changes nothing.
    return Band{y_min, y_max}.contains(py) || Band{y_min1, y_max1}.contains(py);
}

void AnyFixtureCntrl::onGlobalPress() {
    core::Globals& g = core::globals(game());
    pos_x = game().pointer().x;
    pos_y = game().pointer().y;
    // This comes before insideBands so that the press is judged by the bands at its own x, and
    // before the fixture_done return so that the bands follow later presses too.
    if (roomBands_.paths) followPaths(*roomBands_.paths, pos_x);
    if (g.fixture_done == 1) return;
    // A press on a control belongs to the control, wherever the control stands.
    const bool onControl = core::controlAt(room(), {static_cast<float>(pos_x), static_cast<float>(pos_y)});
    if (!onControl && insideBands(pos_y)) addPoint(pos_x, pos_y);
    // Also runs after a refused press, when next has not moved and the count stays the same.
    g.max_cnt = next;
}

void AnyFixtureCntrl::drawDrawingShape() {
    core::Globals& g = core::globals(game());
    render::Canvas& canvas = game().canvas();
    for (int i = 0; i < core::kPointSlots; ++i) {
        if (points.isEmpty(i)) continue;
        const auto a = static_cast<std::size_t>(i);
        const physics::Vec2 from{static_cast<float>(points.point_x[a]),
                                 static_cast<float>(points.point_y[a])};
        canvas.fillCircle(from.x, from.y, kPointRadius);
        // The newest point has no successor yet, so it gets its circle but no line.
        if (points.isEmpty(i + 1)) continue;
        const physics::Vec2 to{static_cast<float>(points.point_x[a + 1]),
                               static_cast<float>(points.point_y[a + 1])};
        // The flag is only ever raised here, not lowered. If the second of three segments crosses,
        // the first is still drawn in this frame, the second and third are not, and while the flag
        // stands later frames show only the points.
        if (segmentCrossesObstacle(room(), g, from, to)) g.disable_phy_fixture = 1;
        if (g.disable_phy_fixture == 0) canvas.drawLine(from.x, from.y, to.x, to.y, 2.0f);
    }
}

void AnyFixtureCntrl::drawBandBorders() const {
    render::Canvas& canvas = game().canvas();
    canvas.setColor(kYellow);
    // Only the first band's two bounds are drawn.
    for (const double y : {y_min, y_max})
        for (int j = 0; j < kBorderDashes; ++j)
            canvas.drawLine(static_cast<float>(next_x + kDashPitch * j), static_cast<float>(y),
                            static_cast<float>(next_y + kDashPitch * j), static_cast<float>(y), 2.0f);
}

void AnyFixtureCntrl::onDraw() {
    const core::Globals& g = core::globals(game());
    if (g.disable_draw != 0) return;
    // The colour is picked before the segments are tested, so a crossing found in this frame
    // changes the colour from the next one.
    game().canvas().setColor(g.disable_phy_fixture == 0 ? kYellow : kSpoiltPoint);
    if (g.fixture_done == 0)
        drawDrawingShape();
    else
        drawPinLines();
    if (roomBands_.bordersDrawn) drawBandBorders();
}

void FixtureFromMouseCntrl::onCreate() {
    core::globals(game()).fixture_100 = room().create(kDrawingControllerType, 70, 70)->id();
}

}  // namespace regolith::shapes
