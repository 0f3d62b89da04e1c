/*
 * Makes a whole body of liquid during onCreate(), either as a regular block or from the rows
 * basinFillOf() finds in a path. From then on the controllers only draw it, glow first so that it
 * lies beneath the liquid.
 */
#include "mechanisms/cave_liquids/still_liquids.h"

#include <string>

#include "engine/runtime/game.h"
#include "engine/runtime/room.h"
#include "mechanisms/cave_liquids/basin_fill.h"

namespace regolith::mechanisms {

namespace {

constexpr int kLavaRows = 40, kLavaColumns = 50;
// The block reaches from x = 1112 to 1112 + 49 * 16 = 1896 and from y = -100 to -100 + 39 * 8 =
// 212.
constexpr float kLavaLeft = 1112.0f, kLavaTop = -100.0f;
constexpr float kLavaColumnStep = 16.0f, kLavaRowStep = 8.0f;

}  // namespace

int basinPathOf(const runtime::Entity& basin) {
    const nlohmann::json& props = basin.properties();
    const auto path = props.find(std::string(kBasinPathProperty));
    // Only a whole number counts: 2 is used, while 2.5 or "2" falls back to the default path.
    return path != props.end() && path->is_number_integer() ? path->get<int>() : kDefaultBasinPath;
}

void LavaBlock::onCreate() {
    CaveLiquidController::onCreate();
    for (int j = 0; j < kLavaRows; ++j)
        for (int i = 0; i < kLavaColumns; ++i)
            makeParticle(kLavaLeft + kLavaColumnStep * static_cast<float>(i),
                         kLavaTop + kLavaRowStep * static_cast<float>(j), 0.0f, 0.0f);
}

void LavaBlock::onDraw() {
    drawGlow();
    drawField();
}

void BasinFillController::onCreate() {
    CaveLiquidController::onCreate();
    x_start = 0;
    x_end = 0;
    const auto path = game().paths().find(basinPathOf(*this));
    // An unknown path leaves the pool empty with both ends at 0; the renderer already exists, so
    // drawing still works.
    if (path == game().paths().end()) return;
    const BasinFill fill = basinFillOf(path->second);
    for (const physics::Vec2& p : fill.particles) makeParticle(p.x, p.y, 0.0f, 0.0f);
    x_start = fill.x_start;
    x_end = fill.x_end;
}

void BasinFillController::onDraw() {
    drawGlow();
    drawField();
}

}  // namespace regolith::mechanisms
