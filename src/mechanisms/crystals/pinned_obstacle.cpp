/*
 * Creates obstacles that are welded to a pin or merely show a chosen picture. Both classes take
 * their frame from a map property through chosenFrame; only PinnedObstacle goes on to make a pin
 * and joints.
 */
#include "mechanisms/crystals/pinned_obstacle.h"

#include <cmath>

#include "core/room_properties.h"
#include "engine/runtime/room.h"
#include "shapes/rope/rope.h"

namespace regolith::mechanisms {

const PinnedKind kIceWall{{0, 200}, false, "ice_wall_frame", 4};
const PinnedKind kRockLeaf{{10, 0}, false, "rock_leaf_frame", 2};
const PinnedKind kWallSpecial{{40, 0}, true, nullptr, 1};
const PinnedKind kUnvWall{{200, 0}, false, nullptr, 1};
const PinnedKind kSmallUnvWall{{10, 0}, false, nullptr, 1};

int chosenFrame(const content::RoomMap& map, const PictureChoice& choice) {
    const core::RoomProperties facts(map);
    // With 4 frames the bounds are 0 and 3. An absent property gives frame 0, and 1.5 is reported
    // because it differs from its floor, 1.
    const std::optional<double> frame = facts.optionalNumber(choice.property, 0, choice.frames - 1);
    if (!frame) return 0;
    if (*frame != std::floor(*frame)) facts.fail(choice.property, "must be a whole frame number");
    return static_cast<int>(*frame);
}

void PinnedObstacle::onCreate() {
    imageSpeed = 0.0f;
    imageIndex = kind_.frameProperty != nullptr
                     ? static_cast<float>(chosenFrame(room().map(), {kind_.frameProperty, kind_.frames}))
                     : 0.0f;
    runtime::Entity* pin = room().create(shapes::kPin1Type, x, y);
    i1 = pin->id();
    physics::RevoluteSpec joint;
    // One revolute joint alone would let the obstacle swing about its anchor; a second one at
    // another point stops that. An ice wall at (300, 400) gets its anchors at (300, 200) and (300,
    // 600).
    joint.anchor = {x - kind_.anchorShift.x, y - kind_.anchorShift.y};
    j1 = world().createRevolute(body(), pin->body(), joint);
    joint.anchor = {x + kind_.anchorShift.x, y + kind_.anchorShift.y};
    j2 = world().createRevolute(body(), pin->body(), joint);
    pin->visible = kind_.pinShown;
}

void PictureObstacle::onCreate() {
    imageSpeed = 0.0f;
    imageIndex = static_cast<float>(chosenFrame(room().map(), choice_));
}

}  // namespace regolith::mechanisms
