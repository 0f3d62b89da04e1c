#pragma once
// A headless game over the small fixture content of tests/engine/data, whose every entity type is
// a Probe: it reports each handler call to a hook that the test sets, and logs it.
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/render/display.h"
#include "engine/runtime/game.h"

namespace regolith::testing {

struct ProbeState : runtime::GameState {
    std::vector<std::string> log;
    // Called for every handler; `what` is create, step, draw, timerN, press, gpress, grelease,
    // right, middle, key:NAME, contact:TYPE, destroy.
    std::function<void(runtime::Entity&, const std::string& what)> hook;
    nlohmann::json dump() const override { return {{"log_size", log.size()}}; }
};

class Probe : public runtime::Entity {
  public:
    void onCreate() override { report("create"); }
    void onStep() override { report("step"); }
    void onDraw() override { report("draw"); }
    void onTimer(int n) override { report("timer" + std::to_string(n)); }
    void onPress() override { report("press"); }
    void onGlobalPress() override { report("gpress"); }
    void onGlobalRelease() override { report("grelease"); }
    void onGlobalRightPress() override { report("right"); }
    void onGlobalMiddlePress() override { report("middle"); }
    void onKeyPress(std::string_view key) override { report("key:" + std::string(key)); }
    void onContact(runtime::Entity& other) override { report("contact:" + other.typeName()); }
    void onDestroy() override { report("destroy"); }

  private:
    void report(const std::string& what);
};

class TestGame {
  public:
    // Over the fixture content, or over `contentDir` (a copy that a test has changed).
    explicit TestGame(std::function<void(runtime::Entity&, const std::string&)> hook = {},
                      const std::filesystem::path& contentDir = {});
    ~TestGame();
    runtime::Game& game() { return *game_; }
    ProbeState& state() { return static_cast<ProbeState&>(game_->state()); }
    void run(long frames, const std::vector<runtime::InputEvent>& events = {});
    // Log lines "FRAME ROOM TYPE#ID WHAT" whose WHAT matches, in order.
    std::vector<std::string> logOf(const std::string& what) const;

  private:
    std::unique_ptr<render::Display> display_;
    std::unique_ptr<runtime::Game> game_;
};

}  // namespace regolith::testing
