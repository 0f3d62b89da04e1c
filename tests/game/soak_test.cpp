// The soak: every room of the order for 3000 frames under a seeded storm of random pointer and key
// input (never Backspace, which would end the run). Run under the sanitizers it fails on any
// report; in every build it fails on a NaN or infinity anywhere in the dump (entities, globals,
// texts, and the particle list of --dump-particles), and on an entity that has flown beyond 1e5 px.
// REGOLITH_SOAK_SEED and REGOLITH_SOAK_FRAMES vary the storm; a failure writes its script to a
// file that --input replays.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <fstream>

#include "engine/app/dump.h"
#include "engine/platform/random.h"
#include "game/support/room_order.h"
#include "game/support/scene.h"

namespace regolith::testing {
namespace {

constexpr float kFarAway = 1e5f;

long fromEnvironment(const char* name, long fallback) {
    const char* value = std::getenv(name);
    return value != nullptr ? std::atol(value) : fallback;
}

// One frame's input line, or nothing: presses aim at the room's own entities a third of the time,
// so that controls get pressed and rooms change; some positions lie beyond the field.
std::string randomInput(platform::Random& random, Scene& s, long frame) {
    if (random.uniform(0, 1) > 0.2) return "";
    float x = static_cast<float>(random.uniform(-200, 1224));
    float y = static_cast<float>(random.uniform(-200, 968));
    const std::vector<runtime::Entity*>& entities = s.room().entities();
    if (!entities.empty() && random.uniform(0, 1) < 0.33) {
        const runtime::Entity* target =
            entities[static_cast<std::size_t>(random.below(static_cast<std::int64_t>(entities.size())))];
        if (std::isfinite(target->x) && std::isfinite(target->y)) {
            x = target->x;  // script positions are room pixels
            y = target->y;
        }
    }
    static const char* const kKeys[] = {"left",   "right", "up",     "down", "space", "return",
                                        "escape", "tab",   "delete", "a",    "d",     "f11"};
    std::string at(1, ' ');
    at += std::to_string(x);
    at += ' ';
    at += std::to_string(y);
    const std::string prefix = std::to_string(frame) + " ";
    switch (random.below(8)) {
        case 0:
        case 1:
            return prefix + "click" + at;
        case 2:
            return prefix + "press" + at;
        case 3:
            return prefix + "release";
        case 4:
            return prefix + "move" + at;
        case 5:
            return prefix + (random.below(2) == 0 ? "right" : "middle") + at;
        default:
            return prefix + "key " + kKeys[random.below(std::size(kKeys))];
    }
}

// Every number in a JSON value that is not finite, by its path.
void findNonFinite(const nlohmann::json& value, const std::string& path, std::vector<std::string>& out) {
    if (value.is_number_float() && !std::isfinite(value.get<double>())) out.push_back(path);
    if (value.is_object())
        for (const auto& [key, item] : value.items()) findNonFinite(item, path + "." + key, out);
    if (value.is_array())
        for (std::size_t i = 0; i < value.size(); ++i)
            findNonFinite(value[i], path + "[" + std::to_string(i) + "]", out);
}

std::vector<std::string> faultsOf(Scene& s) {
    std::vector<std::string> faults;
    app::DumpContents contents;
    contents.particles = true;  // as --dump-particles gives them
    const nlohmann::json dump = app::makeDump(s.game(), contents);
    findNonFinite(dump, "dump", faults);
    for (const auto& e : dump["entities"])
        if (std::fabs(e["x"].get<double>()) > kFarAway || std::fabs(e["y"].get<double>()) > kFarAway)
            faults.push_back("entity " + e["type"].get<std::string>() + " at " + e["x"].dump() + ", " +
                             e["y"].dump());
    return faults;
}

class Soak : public ::testing::TestWithParam<std::string> {};

TEST_P(Soak, RandomInputLeavesEveryNumberFiniteAndEveryEntityNear) {
    const long frames = fromEnvironment("REGOLITH_SOAK_FRAMES", 3000);
    const long seed = fromEnvironment("REGOLITH_SOAK_SEED", 1);
    Scene s(GetParam());
    // Each room its own storm, the same on every machine.
    std::uint64_t mix = static_cast<std::uint64_t>(seed);
    for (const char c : GetParam()) mix = (mix ^ static_cast<unsigned char>(c)) * 1099511628211u;
    platform::Random random(mix);
    std::string script;
    std::vector<std::string> faults;
    for (long frame = 1; frame <= frames && faults.empty() && !s.game().ended(); ++frame) {
        std::string line = randomInput(random, s, s.game().frame() + 1);
        s.run(1, line);
        if (!line.empty()) script += line + "\n";
        if (frame % 100 == 0 || frame == frames) faults = faultsOf(s);
    }
    EXPECT_FALSE(s.game().ended()) << "nothing in the storm may end the run";
    if (!faults.empty()) {
        const std::string file =
            (std::filesystem::temp_directory_path() / ("soak-" + GetParam() + ".input")).string();
        std::ofstream(file) << script;
        ADD_FAILURE() << faults.front() << " (and " << faults.size() - 1 << " more) at frame "
                      << s.game().frame() << " in " << s.room().name()
                      << "; replay: regolith --headless --no-pixels --room " << GetParam() << " --input "
                      << file << " --frames " << s.game().frame();
    }
}

INSTANTIATE_TEST_SUITE_P(Order, Soak, ::testing::ValuesIn(roomOrder()),
                         [](const ::testing::TestParamInfo<std::string>& info) { return info.param; });

}  // namespace
}  // namespace regolith::testing
