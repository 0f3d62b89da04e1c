#pragma once
// Small helpers for the level, rover and drawn-shape scene tests: input at frames relative to
// now, the rover's parts, and the saved progress file.
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/runtime/room.h"
#include "game/support/scene.h"
#include "level/title/progress.h"
#include "rover/luno_model.h"

namespace regolith::testing {

// One script line for the frame `k` frames from now (1 = the next frame to run).
inline std::string inFrames(Scene& s, long k, const std::string& action) {
    return std::to_string(s.game().frame() + k) + " " + action + "\n";
}

// Runs one frame with a press at (x, y), the button then held.
inline void pressAt(Scene& s, float x, float y) {
    s.run(1, inFrames(s, 1, "press " + std::to_string(x) + " " + std::to_string(y)));
}
inline void releasePointer(Scene& s) {
    s.run(1, inFrames(s, 1, "release"));
}
inline void clickAt(Scene& s, float x, float y) {
    pressAt(s, x, y);
    releasePointer(s);
}

// Presses the first entity of the type where it stands.
inline void pressOn(Scene& s, const std::string& type) {
    const runtime::Entity* e = s.room().first(type);
    if (e == nullptr) throw std::runtime_error("no " + type + " in " + s.room().name());
    pressAt(s, e->x, e->y);
}

inline rover::LunoModel* roverOf(Scene& s) {
    return s.room().first<rover::LunoModel>(rover::kRoverType);
}

// Moves the rover with all its parts, as if it had been built there.
inline void shiftRover(Scene& s, float dx, float dy) {
    rover::LunoModel* r = roverOf(s);
    std::vector<runtime::EntityId> parts{r->id(), r->icov, r->i1, r->i2, r->i3, r->i4, r->i5};
    for (runtime::EntityId id : parts)
        if (runtime::Entity* e = s.room().find(id)) e->moveTo(e->x + dx, e->y + dy);
}

inline int countJoints(const physics::World& world) {
    int n = 0;
    for (std::int32_t id = 0; id < 20000; ++id) n += world.jointExists(physics::JointId{id}) ? 1 : 0;
    return n;
}

// A settings folder that outlives the scenes that use it, removed at the end of the test.
struct SettingsDir {
    std::filesystem::path path = makeTempDir("regolith-level");
    ~SettingsDir() {
        std::error_code ignored;
        std::filesystem::remove_all(path, ignored);
    }
    SceneOptions options() const {
        SceneOptions o;
        o.settingsDir = path;
        return o;
    }
};

inline std::filesystem::path progressFile(const Scene& s) {
    return s.settingsDir() / level::kProgressFile;
}

inline void writeProgressFile(const std::filesystem::path& dir, const std::string& value) {
    std::ofstream(dir / level::kProgressFile) << "[Settings]\nglobal.progress_counter = " << value << "\n";
}

inline std::string fileText(const std::filesystem::path& file) {
    std::ifstream in(file);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

}  // namespace regolith::testing
