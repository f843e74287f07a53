#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace jet {

struct ReaderLimits {
    std::uint64_t memoryBytes = 0;                // RLIMIT_AS (see ReaderSanitizer.h); 0: unlimited
    unsigned cpuSeconds = 0;                      // RLIMIT_CPU; 0 leaves it unlimited
    unsigned wallMs = 10000;                      // killed after this long
    std::uint64_t maxOutputBytes = 512ull << 20;  // killed when it writes more
};

struct ReaderOutcome {
    enum class Ending { Exited, Signalled, TimedOut, OutputTooLarge };
    Ending ending = Ending::Exited;
    int code = 0;             // exit status, or the signal number
    std::string output;       // what the program wrote to its standard output
    std::string diagnostics;  // the tail of its standard error
};

// Runs `program` with `arguments`, `inputFd` as its descriptor 3, /dev/null as its
// standard input, an environment of LC_ALL=C only (and the sanitizer settings in
// a sanitizer build), no core dumps, no file written beyond 16 MiB and the given
// limits, and collects both output streams until it ends or runs out of time.
// Throws std::system_error when the process cannot be started at all.
ReaderOutcome runReader(const std::string& program, const std::vector<std::string>& arguments,
                        int inputFd, const ReaderLimits& limits);

}  // namespace jet
