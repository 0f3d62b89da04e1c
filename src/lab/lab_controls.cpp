#include "lab/lab_controls.h"

#include "engine/runtime/game.h"
#include "lab/lab_scenes.h"
#include "level/title/progress.h"

namespace regolith::lab {

void OpenLabIndex::onKeyPress(std::string_view key) {
    if (key == kLabKey) onControlPress();
}

void OpenLabIndex::onControlPress() {
    game().gotoRoom(labIndexRoom(game()));
}

// The saved level, as the title room would resume it; the progress itself is left alone.
void BackToSavedLevel::onControlPress() {
    game().gotoRoom(level::resumePosition(level::loadProgress(game())));
}

}  // namespace regolith::lab
