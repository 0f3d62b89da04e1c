/*
 * Registers the rover and its two drive buttons, which run the same class with opposite speeds and
 * separate pressed flags, and reads the rover's map properties ahead of play.
 */
#include "rover/rover_types.h"

#include "rover/drive_buttons.h"
#include "rover/luno_model.h"

namespace regolith::rover {

void registerTypes(runtime::TypeRegistry& types) {
    types.registerClass<LunoModel>(kRoverType);
    types.registerClass(kRightButtonType, [] {
        return std::make_unique<DriveButton>(kDriveSpeed, &core::Globals::right_pressed);
    });
    types.registerClass(kLeftButtonType, [] {
        return std::make_unique<DriveButton>(-kDriveSpeed, &core::Globals::left_pressed);
    });
}

void checkRoom(const core::RoomCheck& room) {
    // Both reads are made for their checks alone, so the values are dropped.
    if (room.levelRoom) core::RoomProperties(room.map).flag(kWheelsBreakProperty);
    wheelDensityIn(room.map);
}

}  // namespace regolith::rover
