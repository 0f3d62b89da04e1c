/*
 * Builds and drives the test game. The constructor registers the fixture's type names as probes,
 * gives the game a state that holds the hook, and starts it, so the hook may be called before the
 * constructor returns. After that run() advances frames, Probe::report adds to the log in that
 * state, and logOf picks lines from it.
 */
#include "engine/support/test_game.h"

namespace regolith::testing {

void Probe::report(const std::string& what) {
    // The cast is unchecked; it holds because TestGame hands the game a ProbeState.
    auto& state = static_cast<ProbeState&>(game().state());
    state.log.push_back(std::to_string(room().frame()) + " " + room().name() + " " + typeName() + "#" +
                        std::to_string(id()) + " " + what);
    // Called after logging, so a hook finds its own call already in the log.
    if (state.hook) state.hook(*this, what);
}

TestGame::TestGame(std::function<void(runtime::Entity&, const std::string&)> hook,
                   const std::filesystem::path& contentDir) {
    display_ = std::make_unique<render::Display>(true, true, "engine test");
    runtime::TypeRegistry types;
    for (const char* name :
         {"obj_recorder", "obj_parent", "obj_child", "obj_grandchild", "obj_square", "obj_ball"})
        types.registerClass<Probe>(name);
    auto state = std::make_unique<ProbeState>();
    state->hook = std::move(hook);
    runtime::GameOptions options;
    options.contentDir = contentDir.empty()
                             ? std::filesystem::path(REGOLITH_SOURCE_DIR) / "tests/engine/data/content"
                             : contentDir;
    options.settingsDir = std::filesystem::temp_directory_path();
    game_ = std::make_unique<runtime::Game>(options, std::move(types), std::move(state), display_->canvas());
    game_->start(0);
}

TestGame::~TestGame() {
    // The game was given the display's canvas, so it must go first.
    game_.reset();
    display_.reset();
}

void TestGame::run(long frames, const std::vector<runtime::InputEvent>& events) {
    // Events reach the first frame only: a press passed with three frames happens once.
    for (long i = 0; i < frames; ++i) game_->runFrame(i == 0 ? events : std::vector<runtime::InputEvent>{});
}

std::vector<std::string> TestGame::logOf(const std::string& what) const {
    std::vector<std::string> out;
    // Compares the text after the last space, so `what` must not contain one itself.
    for (const std::string& line : static_cast<const ProbeState&>(game_->state()).log)
        if (line.substr(line.rfind(' ') + 1) == what) out.push_back(line);
    return out;
}

}  // namespace regolith::testing
