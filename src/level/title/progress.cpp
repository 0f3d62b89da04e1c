#include "level/title/progress.h"

#include <algorithm>
#include <cmath>

#include "engine/platform/settings_store.h"

namespace regolith::level {

double loadProgress(runtime::Game& game) {
    platform::SettingsStore store(game.settingsFile(kProgressFile));
    const double stored = store.readNumber(kProgressSection, kProgressKey, kFirstLevel);
    store.close();
    return stored;
}

void saveProgress(runtime::Game& game, double progress) {
    platform::SettingsStore store(game.settingsFile(kProgressFile));
    store.writeNumber(kProgressSection, kProgressKey, progress);
    store.close();
}

int resumePosition(double stored) {
    if (!std::isfinite(stored)) return kFirstLevel;
    return static_cast<int>(std::clamp(std::floor(stored), double{kFirstLevel}, double{kLastLevel}));
}

}  // namespace regolith::level
