/*
 * Starts a program as a child process and reports how it ended and what it wrote. The parent
 * builds the argument and environment arrays before the fork; the child then only sends its two
 * output streams to files in a fresh temporary folder and replaces itself with the program. When a
 * callback is given, the parent polls until the child catches SIGTERM and then passes on its
 * process id. Last it reaps the child, reads both files and removes the folder.
 */
#include "game/support/program.h"

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <iterator>
#include <sstream>
#include <stdexcept>
#include <thread>

#include "game/support/scene.h"

namespace regolith::testing {

namespace {

std::string contentOf(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), {});
}

// Whether the process has a handler for SIGTERM, read from the signal mask the kernel reports.
bool catchesTerm(pid_t pid) {
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    for (std::string line; std::getline(status, line);)
        if (line.rfind("SigCgt:", 0) == 0) {
            // The mask is hexadecimal and signal n has bit n - 1. SIGTERM is 15, so a mask of 4000
            // (bit 14 set) gives true.
            const unsigned long long mask = std::stoull(line.substr(7), nullptr, 16);
            return (mask >> (SIGTERM - 1)) & 1u;
        }
    return false;
}

}  // namespace

ProgramRun runProgram(const std::vector<std::string>& args, const std::function<void(pid_t)>& whileRunning,
                      const std::string& program) {
    const std::string path = program.empty() ? std::string(REGOLITH_PROGRAM) : program;
    const std::filesystem::path dir = makeTempDir("regolith-program");
    const std::string outFile = (dir / "out").string(), errFile = (dir / "err").string();
    std::vector<char*> argv;
    argv.push_back(const_cast<char*>(path.c_str()));
    for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    // Made before the fork: between fork and exec only async-signal-safe calls are allowed.
    std::vector<std::string> environment{"SDL_VIDEODRIVER=offscreen"};
    // An inherited SDL_VIDEODRIVER is left out, so that the child sees just the offscreen value
    // set above.
    for (char** e = environ; *e != nullptr; ++e)
        if (std::string(*e).rfind("SDL_VIDEODRIVER=", 0) != 0) environment.emplace_back(*e);
    // Pointers are taken once the list is complete, because a growing vector may move its strings.
    std::vector<char*> envp;
    for (std::string& e : environment) envp.push_back(e.data());
    envp.push_back(nullptr);

    const pid_t pid = ::fork();
    if (pid < 0) throw std::runtime_error("cannot fork");
    if (pid == 0) {
        const int out = ::open(outFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        const int err = ::open(errFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        ::dup2(out, 1);
        ::dup2(err, 2);
        ::execve(path.c_str(), argv.data(), envp.data());
        ::_exit(127);
    }
    if (whileRunning) {
        const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(120);
        while (!catchesTerm(pid) && std::chrono::steady_clock::now() < giveUp)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        whileRunning(pid);
    }
    int status = 0;
    ::waitpid(pid, &status, 0);
    ProgramRun run;
    // At most one of these two holds, so the other field keeps its default.
    if (WIFEXITED(status)) run.exitCode = WEXITSTATUS(status);
    if (WIFSIGNALED(status)) run.signal = WTERMSIG(status);
    run.out = contentOf(outFile);
    run.err = contentOf(errFile);
    std::error_code ignored;
    std::filesystem::remove_all(dir, ignored);
    return run;
}

}  // namespace regolith::testing
