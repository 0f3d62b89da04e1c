/*
 * Picks one of two fixed button crosses for a room from a single map flag: craneButtonsLeft reads
 * it, and craneButtonLayout turns the answer into a table.
 */
#include "mechanisms/crane/crane_layout.h"

#include "core/room_properties.h"

namespace regolith::mechanisms {

namespace {

// Turned 90 degrees counterclockwise from down an arrow points right, and turned 270 degrees it
// points left.
constexpr CraneButtonLayout kLeftCross{{
    {CraneDirection::Up, {125, 460}, 180},
    {CraneDirection::Down, {125, 530}, 0},
    {CraneDirection::Right, {220, 500}, 90},
    {CraneDirection::Left, {30, 500}, 270},
}};

constexpr CraneButtonLayout kBottomCross{{
    {CraneDirection::Up, {512, 640}, 180},
    {CraneDirection::Down, {512, 735}, 0},
    {CraneDirection::Right, {612, 700}, 90},
    {CraneDirection::Left, {412, 700}, 270},
}};

}  // namespace

bool craneButtonsLeft(const content::RoomMap& map) {
    return core::RoomProperties(map).flag("crane_buttons_left", false);
}

const CraneButtonLayout& craneButtonLayout(const content::RoomMap& map) {
    return craneButtonsLeft(map) ? kLeftCross : kBottomCross;
}

}  // namespace regolith::mechanisms
