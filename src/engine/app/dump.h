#pragma once
// The JSON snapshot written at exit by --dump.
#include <nlohmann/json.hpp>

namespace regolith::runtime {
class Game;
}

namespace regolith::app {

struct DumpContents {
    bool timing = false;     // medians of the per-phase frame times
    bool particles = false;  // every live particle as particle_list
};

nlohmann::json makeDump(const runtime::Game& game, const DumpContents& contents);

}  // namespace regolith::app
