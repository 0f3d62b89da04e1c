/*
 * Reads and writes the one progress number and turns it into a level to open. loadProgress does
 * not limit the number it finds, so it must go through resumePosition before it serves as a room
 * position.
 */
#include "level/title/progress.h"

#include <algorithm>
#include <cmath>

#include "engine/platform/printable_text.h"
#include "engine/platform/settings_store.h"

namespace regolith::level {

double loadProgress(runtime::Game& game) {
    platform::SettingsStore store(game.settingsFile(kProgressFile));
    const std::string file = platform::printable(store.file().string(), 400);
    if (!store.readProblem().empty()) {
        game.tellPlayer("The saved progress could not be read: " + file + " " + store.readProblem() +
                        ". The game starts at level 1, and it will be kept under a new name "
                        "when progress is next saved.");
        return kFirstLevel;
    }
    const char* stored = store.rawValue(kProgressSection, kProgressKey);
    // A missing key keeps this preset without a word to the player; only a value that is present
    // but does not parse is told.
    double value = kFirstLevel;
    if (stored != nullptr && !platform::parseStoredNumber(stored, value))
        game.tellPlayer("The saved progress in " + file + " is not a number ('" +
                        platform::printable(stored) + "'). The game starts at level 1.");
    store.close();
    return value;
}

bool saveProgress(runtime::Game& game, double progress) {
    platform::SettingsStore store(game.settingsFile(kProgressFile));
    store.writeNumber(kProgressSection, kProgressKey, progress);
    // Whether the number reached the file is known only from close(), so success is judged on its
    // outcome and not on writeNumber.
    const platform::SaveOutcome outcome = store.close();
    if (!outcome.saved) {
        game.reportFailure("Progress not saved: " + platform::printable(outcome.problem, 400) +
                           ". The saved progress is as it was.");
        return false;
    }
    if (!outcome.keptAs.empty())
        game.tellPlayer("Progress saved. The unreadable file that stood in its place is kept as " +
                        platform::printable(outcome.keptAs.string(), 400) + ".");
    return true;
}

int resumePosition(double stored) {
    // NaN would pass through the clamp, and turning it into an int is undefined. Infinity is
    // caught here as well, so it gives level 1 and not 21.
    if (!std::isfinite(stored)) return kFirstLevel;
    // The clamp works on the double, since a huge value would not fit an int. 7.9 gives 7, 0.5
    // gives 1 and 40 gives 21.
    return static_cast<int>(std::clamp(std::floor(stored), double{kFirstLevel}, double{kLastLevel}));
}

}  // namespace regolith::level
