#pragma once
// A headless game for scene tests: the real content, a settings folder of its own, scripted input
// and a frame count. Pixels are off unless a test asks for them.
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "core/globals.h"
#include "engine/render/display.h"
#include "engine/runtime/game.h"

namespace regolith::testing {

struct SceneOptions {
    bool pixels = false;
    std::uint64_t seed = 1;
    std::filesystem::path settingsDir;  // empty: a fresh temporary folder
    std::filesystem::path contentDir;   // empty: the game's own content
};

// For tests that read the rasterised frame.
inline SceneOptions withPixels() {
    SceneOptions options;
    options.pixels = true;
    return options;
}

class Scene {
  public:
    // Starts in `room` (a name in the room order).
    explicit Scene(const std::string& room, SceneOptions options = {});
    ~Scene();

    // Runs `frames` frames; `script` holds input lines as --input takes them, with FRAME counted
    // from the first frame this scene ever ran.
    void run(long frames, const std::string& script = "");
    // Runs until the predicate holds or `limit` frames pass; returns whether it held.
    template <class Predicate>
    bool runUntil(Predicate done, long limit) {
        for (long i = 0; i < limit; ++i) {
            if (done()) return true;
            run(1);
        }
        return done();
    }

    // Plays `script` frame by frame until `done` holds or `limit` frames pass; returns whether it
    // held.
    bool runScriptUntil(const std::string& script, const std::function<bool()>& done, long limit);

    runtime::Game& game() { return *game_; }
    runtime::Room& room() { return game_->room(); }
    core::Globals& globals() { return core::globals(*game_); }
    render::Canvas& canvas() { return display_->canvas(); }
    const std::filesystem::path& settingsDir() const { return settingsDir_; }
    // The texts drawn in the last frame, joined by newlines, for quick assertions.
    std::string drawnText() const;
    bool drew(const std::string& text) const;

  private:
    std::filesystem::path settingsDir_;
    bool ownsSettingsDir_ = false;
    std::unique_ptr<render::Display> display_;
    std::unique_ptr<runtime::Game> game_;
};

// A fresh, empty temporary folder, removed by the caller.
std::filesystem::path makeTempDir(const std::string& prefix);

}  // namespace regolith::testing
