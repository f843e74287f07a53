#pragma once

#include <sys/wait.h>

#include <cstdio>
#include <stdexcept>
#include <string>

namespace test_support {

struct CommandRun {
    int status = -1;  // the exit status; -1 when the command did not exit by itself
    std::string out;  // what it wrote to standard output
};

// Runs `command` through the shell and collects its standard output and exit status;
// throws when no shell can be started.
inline CommandRun runShellCommand(const std::string& command) {
    CommandRun run;
    FILE* pipe = popen(command.c_str(), "r");
    if (pipe == nullptr) {
        throw std::runtime_error("cannot run " + command);
    }
    char buffer[4096];
    std::size_t n;
    while ((n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0) {
        run.out.append(buffer, n);
    }
    const int rc = pclose(pipe);
    run.status = WIFEXITED(rc) ? WEXITSTATUS(rc) : -1;
    return run;
}

}  // namespace test_support
