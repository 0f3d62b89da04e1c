#pragma once
// The lab as a whole: its index room with a tile per scene, the controls that lead there from
// every room and back, and the facts each lab scene keeps for its tile.
#include "core/room_properties.h"
#include "engine/content/manifests.h"
#include "engine/runtime/type_registry.h"

namespace regolith::lab {

void registerTypes(runtime::TypeRegistry& types);

// A room that places the control back to the index is a lab scene and must carry its tile's facts:
// `lab_name`, `lab_description` (one line) and `lab_picture` (a sprite of the manifests).
void checkRoom(const core::RoomCheck& room, const content::Manifests& manifests);

}  // namespace regolith::lab
