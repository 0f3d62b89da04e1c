#pragma once
// Runs the regolith program itself, for tests of what only a whole process shows: exit codes,
// signals, a full disk.
#include <sys/types.h>

#include <functional>
#include <string>
#include <vector>

namespace regolith::testing {

struct ProgramRun {
    int exitCode = -1;  // -1 when a signal ended it
    int signal = 0;     // the signal that ended it, or 0
    std::string out, err;
};

// Runs `program` (REGOLITH_PROGRAM when empty) with `args` and SDL's offscreen driver. Once the
// program has installed its signal handlers, `whileRunning` gets its process id.
ProgramRun runProgram(const std::vector<std::string>& args,
                      const std::function<void(pid_t)>& whileRunning = {}, const std::string& program = "");

}  // namespace regolith::testing
