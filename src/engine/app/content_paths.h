#pragma once
// Where the program finds its content and keeps its settings when the command line does not say.
#include <filesystem>
#include <optional>
#include <string>

namespace regolith::app {

// The content folder next to the executable (an installed game), else the source tree's.
std::filesystem::path defaultContentDir();
// SDL's preference path for the game; the current folder if SDL cannot give one.
std::filesystem::path defaultSettingsDir();

}  // namespace regolith::app
