/*
 * Drives a whole game without a window, from start-up to clean-up. The constructor picks a
 * settings folder, makes the display, builds the game on its canvas and starts the wanted room.
 * After that, run and runScriptUntil feed script events to the game one frame at a time, and
 * drawnText and drew read back the texts held by the canvas.
 */
#include "game/support/scene.h"

#include <random>
#include <stdexcept>

#include "engine/platform/input_script.h"
#include "engine/runtime/script_player.h"
#include "game_types.h"

namespace regolith::testing {

std::filesystem::path makeTempDir(const std::string& prefix) {
    std::random_device rd;
    for (int attempt = 0; attempt < 100; ++attempt) {
        auto dir = std::filesystem::temp_directory_path() / (prefix + "-" + std::to_string(rd()));
        // False means that the name is already taken, so another random number is tried and no
        // existing folder is ever shared.
        if (std::filesystem::create_directory(dir)) return dir;
    }
    throw std::runtime_error("cannot make a temporary folder");
}

Scene::Scene(const std::string& room, SceneOptions options) {
    if (options.settingsDir.empty()) {
        settingsDir_ = makeTempDir("regolith-test");
        ownsSettingsDir_ = true;
    } else {
        settingsDir_ = options.settingsDir;
    }
    display_ = std::make_unique<render::Display>(true, !options.pixels, "regolith test");
    const app::GameHooks hooks = gameHooks();
    runtime::TypeRegistry types;
    hooks.registerTypes(types);
    runtime::GameOptions gameOptions;
    gameOptions.contentDir = options.contentDir.empty()
                                 ? std::filesystem::path(REGOLITH_SOURCE_DIR) / "content"
                                 : options.contentDir;
    gameOptions.settingsDir = settingsDir_;
    gameOptions.seed = options.seed;
    gameOptions.checkRoom = hooks.checkRoom;
    game_ =
        std::make_unique<runtime::Game>(gameOptions, std::move(types), hooks.makeState(), display_->canvas());
    const int index = game_->roomIndex(room);
    if (index < 0) throw std::runtime_error("no room " + room + " in the room order");
    game_->start(index);
}

Scene::~Scene() {
    // The game was built on the display's canvas, so it goes first. The folder is removed once
    // both are gone.
    game_.reset();
    display_.reset();
    if (ownsSettingsDir_) {
        std::error_code ignored;
        std::filesystem::remove_all(settingsDir_, ignored);
    }
}

void Scene::run(long frames, const std::string& script) {
    // The predicate never holds, so just the frame count or the end of the game stops the run.
    runScriptUntil(script, [] { return false; }, frames);
}

bool Scene::runScriptUntil(const std::string& script, const std::function<bool()>& done, long limit) {
    platform::InputScript parsed = platform::parseInputScript(script, "test script");
    if (!parsed.error.empty()) throw std::runtime_error(parsed.error);
    // Script frames count from the first frame this scene ever ran, as --input counts them.
    runtime::ScriptPlayer player(std::move(parsed));
    std::vector<runtime::InputEvent> events;
    for (long i = 0; i < limit && !game_->ended(); ++i) {
        if (done()) return true;
        events.clear();
        // The frame about to run is one past the last finished one.
        player.eventsFor(game_->frame() + 1, events);
        game_->runFrame(events);
    }
    // Asked once more, since the last frame, or the one that ended the game, may have made it
    // true.
    return done();
}

std::string Scene::drawnText() const {
    std::string out;
    for (const auto& t : display_->canvas().drawnTexts()) out += t.text + "\n";
    return out;
}

bool Scene::drew(const std::string& text) const {
    for (const auto& t : display_->canvas().drawnTexts())
        if (t.text == text) return true;
    return false;
}

}  // namespace regolith::testing
