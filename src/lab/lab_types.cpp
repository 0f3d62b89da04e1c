/*
 * Binds the lab's type names to their classes, two of the names sharing OpenLabIndex, and checks
 * the tile facts of a room. A room that isLabScene turns down is passed over without a look at its
 * facts.
 */
#include "lab/lab_types.h"

#include "lab/lab_controls.h"
#include "lab/lab_index.h"
#include "lab/lab_scenes.h"

namespace regolith::lab {

void registerTypes(runtime::TypeRegistry& types) {
    types.registerClass<LabIndex>(kLabIndexType);
    types.registerClass<OpenLabIndex>(kLabButtonType);
    types.registerClass<OpenLabIndex>(kLabReturnType);
    types.registerClass<BackToSavedLevel>(kLabToLevelType);
}

void checkRoom(const core::RoomCheck& room, const content::Manifests& manifests) {
    if (!isLabScene(room.map)) return;
    const core::RoomProperties facts(room.map);
    if (facts.text("lab_name").empty()) facts.fail("lab_name", "must not be empty");
    // Empty text and text with a line break fail under the same message, so "Dust\nstorm" is
    // turned down just as "" is.
    if (const std::string d = facts.text("lab_description"); d.empty() || d.find('\n') != std::string::npos)
        facts.fail("lab_description", "must be one line of text");
    if (!manifests.sprites.contains(facts.text("lab_picture")))
        facts.fail("lab_picture", "names no sprite of content/sprites");
}

}  // namespace regolith::lab
