/*
 * Fills a rectangle with the entity's sprite. The corners are fixed once in onCreate, so moving
 * the entity later does not move the wall.
 */
#include "mechanisms/terrain/cave_backdrop.h"

#include "core/placed_properties.h"
#include "engine/render/canvas.h"
#include "engine/runtime/assets.h"
#include "engine/runtime/game.h"
#include "engine/runtime/room.h"

namespace regolith::mechanisms {

namespace {

struct Size {
    double width, height;
};

Size sizeOf(const content::RoomMap& map, const content::PlacedEntity& placed) {
    const core::PlacedProperties props(map, placed);
    return {props.number("width", map.width, 1, 2048), props.number("height", map.height, 1, 2048)};
}

}  // namespace

void checkCaveBackdrop(const content::RoomMap& map, const content::PlacedEntity& placed) {
    // The size is thrown away; the call is made for the checks done while reading it.
    sizeOf(map, placed);
}

void CaveBackdrop::onCreate() {
    const nlohmann::json& props = properties();
    // The fallback is cast to double because value returns the fallback's type; an integer one
    // would cut 100.5 to 100.
    const auto w = static_cast<float>(props.value("width", static_cast<double>(room().map().width)));
    const auto h = static_cast<float>(props.value("height", static_cast<double>(room().map().height)));
    area_ = {{{x, y}, {x + w, y}, {x + w, y + h}, {x, y + h}}};
}

void CaveBackdrop::onDraw() {
    if (sprite() == nullptr) return;
    game().canvas().fillConvexWithSprite(*sprite()->sprite, 0, area_, render::kWhite, 1.0f);
}

}  // namespace regolith::mechanisms
