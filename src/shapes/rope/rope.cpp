/*
 * Builds a rope as a chain of separate bodies when a pin is created in a room whose map asks for
 * it. The pin makes the links from the top down, joins each to the body above with a distance
 * joint, and leaves that body's id in the link. The link looks the id up on every draw, so a
 * missing parent only drops one line.
 */
#include "shapes/rope/rope.h"

#include "core/room_properties.h"
#include "engine/render/canvas.h"
#include "engine/runtime/game.h"
#include "engine/runtime/room.h"
#include "shapes/rope/canvas_outlines.h"

namespace regolith::shapes {

namespace {

physics::JointId joinLinks(runtime::Entity& upper, runtime::Entity& lower, float lengthPx) {
    physics::DistanceSpec spring;
    spring.anchorA = {upper.x, upper.y};
    spring.anchorB = {lower.x, lower.y};
    spring.length = lengthPx;
    spring.frequencyHz = 10.0f;
    spring.dampingRatio = 1.0f;
    spring.collideConnected = false;
    return upper.world().createDistance(upper.body(), lower.body(), spring);
}

}  // namespace

bool pinsHangRopes(const content::RoomMap& map) {
    return core::RoomProperties(map).flag("pins_hang_ropes", false);
}

void Pin1::onCreate() {
    if (!pinsHangRopes(room().map())) return;
    offset_y = 0.0f;
    host = id();
    auto* first = room().create<RopeLink>(kRopeLinkType, x, y);
    next_rope = first->id();
    attach = joinLinks(*this, *first, 0.0f);
    // Assigned once the link exists, because RopeLink::onCreate writes -1 over parent.
    first->parent = id();
    for (int i = 1; i < kRopeLinks; ++i) {
        // The first link sits on the pin at offset 0, so the other 30 take offsets 1 to 30.
        offset_y += 1.0f;
        last_rope = next_rope;
        runtime::Entity* above = room().find(last_rope);
        auto* link_entity = room().create<RopeLink>(kRopeLinkType, x, y + offset_y);
        next_rope = link_entity->id();
        link = joinLinks(*above, *link_entity, 1.0f);
        link_entity->parent = last_rope;
    }
}

void RopeLink::onCreate() {
    parent = -1;
}

void RopeLink::onDraw() {
    render::Canvas& canvas = game().canvas();
    canvas.setColor({255, 0, 0});
    if (const runtime::Entity* above = parent != -1 ? room().find(parent) : nullptr)
        canvas.drawLine(x, y, above->x, above->y, 3.0f);
    drawOwnFixtures(*this, canvas);
}

}  // namespace regolith::shapes
