#pragma once
// The saved progress: one number in a small INI file, the room position to resume at. It is read
// when the title room starts and written only by Backspace in a level room.
#include "engine/runtime/game.h"

namespace regolith::level {

inline constexpr const char* kProgressFile = "game_progress_setting.ini";
inline constexpr const char* kProgressSection = "Settings";
inline constexpr const char* kProgressKey = "global.progress_counter";
inline constexpr int kFirstLevel = 1;
inline constexpr int kLastLevel = 21;

// The stored number, or 1 when the file, the section or the key is missing or holds no number. A
// file that cannot be read, or a value that is no number, is told to the player.
double loadProgress(runtime::Game& game);
// Writes the number, keeping the old file whole if that fails; a failure is reported to the player
// (and fails the run) and gives false.
bool saveProgress(runtime::Game& game, double progress);

// The level room to resume at for a stored number: a fraction rounds down, and anything outside
// the levels (0, negative, past the last level) resumes at the nearest level.
int resumePosition(double stored);

}  // namespace regolith::level
