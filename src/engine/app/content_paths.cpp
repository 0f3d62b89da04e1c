/*
 * Picks default folders from the paths SDL reports, each with a fallback. SDL hands over strings
 * that the caller must free, so each is copied into a path before SDL_free.
 */
#include "engine/app/content_paths.h"

#include <SDL.h>

namespace regolith::app {

std::filesystem::path defaultContentDir() {
    if (char* base = SDL_GetBasePath()) {
        std::filesystem::path beside = std::filesystem::path(base) / "content";
        SDL_free(base);
        if (std::filesystem::is_directory(beside)) return beside;
    }
    // Reached without a base path or without a content folder there.
    return std::filesystem::path(REGOLITH_SOURCE_DIR) / "content";
}

std::filesystem::path defaultSettingsDir() {
    if (char* pref = SDL_GetPrefPath("Regolith", "regolith")) {
        std::filesystem::path dir(pref);
        SDL_free(pref);
        return dir;
    }
    return std::filesystem::current_path();
}

}  // namespace regolith::app
