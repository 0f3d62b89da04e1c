/*
 * Handles presses on the hanging bodies so that one at a time is chosen for measuring. The
 * select_obj flags in the globals act as the shared lock: a press takes effect only while they are
 * all 0, then sets the body's own flag, clears the controllers' results and moves the body to the
 * drop point.
 */
#include "liquids/archimedes/archimedes_bodies.h"

#include <algorithm>

#include "core/globals.h"
#include "core/room_properties.h"
#include "engine/runtime/room.h"
#include "liquids/archimedes/water_surface_controller.h"

namespace regolith::liquids {

namespace {

constexpr physics::Vec2 kDropPoint{512.0f, 500.0f};

}  // namespace

bool ballIsMeasured(const content::RoomMap& map) {
    return core::RoomProperties(map).flag("ball_is_measured", false);
}

bool jarStartsFree(const content::RoomMap& map) {
    return core::RoomProperties(map).flag("jar_starts_free", false);
}

std::optional<std::size_t> bodyFlagIndex(const runtime::Entity& body) {
    for (std::size_t flag = 0; flag < kArchimedesBodies.size(); ++flag)
        if (body.is(*kArchimedesBodies[flag])) return flag;
    return std::nullopt;
}

bool ArchimedesBody::takesPartInChoice() const {
    // The ball alone depends on the room; where it is not measured, a press just lets it fall and
    // leaves the flags as they are.
    return !is(kBallType) || ballIsMeasured(room().map());
}

void ArchimedesBody::onPress() {
    if (!takesPartInChoice()) {
        unfreeze();
        return;
    }
    const std::optional<std::size_t> flag = bodyFlagIndex(*this);
    const auto& flags = core::globals(game()).select_obj;
    // One raised flag blocks every body in the choice, so a second press on the chosen one does
    // nothing either.
    if (!flag || std::any_of(flags.begin(), flags.end(), [](int f) { return f != 0; })) return;
    choose(*flag);
}

// A new choice starts a new measurement: whatever was fixed before no longer stands.
void ArchimedesBody::choose(std::size_t flag) {
    core::globals(game()).select_obj[flag] = 1;
    for (auto* controller : room().every<WaterSurfaceController>(kWaterSurfaceControllerType))
        controller->resetResult();
    // The body is moved but not unfrozen, so it hangs at the drop point.
    moveTo(kDropPoint.x, kDropPoint.y);
}

void Jar::onCreate() {
    if (!jarStartsFree(room().map())) freeze();
}

}  // namespace regolith::liquids
