/*
 * Runs a program as a child process, takes its peak memory from the kernel's accounting, and times
 * such runs as benchmark iterations. emptyScriptRun supplies the arguments, and measure hands them
 * to runChild once per iteration.
 */
#include "bench/startup/ChildRun.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>

extern char** environ;

namespace startup {

// The first argument must be the program's path, since posix_spawn does not search PATH.
long runChild(const std::vector<std::string>& arguments) {
    std::vector<char*> argv;
    for (const std::string& argument : arguments) {
        // The pointers borrow the strings of arguments, which outlive the spawn call; the cast
        // only meets the signature, as posix_spawn does not write to them.
        argv.push_back(const_cast<char*>(argument.c_str()));
    }
    argv.push_back(nullptr);
    posix_spawn_file_actions_t files;
    posix_spawn_file_actions_init(&files);
    // Qt's notices on standard error are not part of what is measured.
    posix_spawn_file_actions_addopen(&files, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    pid_t child = 0;
    const int spawned = posix_spawn(&child, argv[0], &files, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&files);
    if (spawned != 0) {
        return -1;
    }
    int status = 0;
    rusage usage{};
    // wait4 reports the usage of this one child, so an earlier, larger run can't raise the figure.
    // Death by a signal and a nonzero exit code both count as failure.
    if (wait4(child, &status, 0, &usage) != child || !WIFEXITED(status) ||
        WEXITSTATUS(status) != 0) {
        return -1;
    }
    return usage.ru_maxrss;
}

void measure(benchmark::State& state, const std::vector<std::string>& arguments) {
    long peak = 0;
    for (auto _ : state) {
        const long rss = runChild(arguments);
        if (rss < 0) {
            state.SkipWithError("the program failed");
            // Leaves without setting the counter, so a failed run reports no peak.
            return;
        }
        peak = std::max(peak, rss);
    }
    state.counters["peak_rss_kib"] = static_cast<double>(peak);
}

std::vector<std::string> emptyScriptRun(const std::string& folder) {
    return {VEXASIM_PATH,
            "--app-dir",
            folder,
            "--seed",
            "1",
            "--script",
            folder + "/empty.txt",
            "--state-json",
            folder + "/state.json"};
}

}  // namespace startup
