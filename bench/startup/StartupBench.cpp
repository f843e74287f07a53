// Wall time and peak memory of whole processes: vexasim running an empty script on
// the sample data until its state is written, the minimal Qt window program, and
// that window with one label of Chinese text.
// The peak resident set of each child comes from wait4; the counter peak_rss_kib
// is the largest seen over the iterations.
//
//   build/bin/startup_bench --benchmark_repetitions=5 --benchmark_report_aggregates_only
#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

extern char** environ;

namespace {

namespace fs = std::filesystem;

// A folder standing for the executable's, with the sample Data linked in and an
// empty script.
struct Workspace {
    Workspace() {
        folder = fs::temp_directory_path() / ("vexa-startup-" + std::to_string(::getpid()));
        fs::create_directories(folder);
        fs::create_directory_symlink(VEXA_SAMPLE_DATA, folder / "Data");
        std::ofstream(folder / "empty.txt").flush();
    }
    ~Workspace() {
        std::error_code ignored;
        fs::remove_all(folder, ignored);
    }
    fs::path folder;
};

// Runs the program to its end; the child's peak resident set in KiB, or -1 when it
// could not run or failed.
long runChild(const std::vector<std::string>& arguments) {
    std::vector<char*> argv;
    for (const std::string& argument : arguments) {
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
            return;
        }
        peak = std::max(peak, rss);
    }
    state.counters["peak_rss_kib"] = static_cast<double>(peak);
}

void BM_VexasimEmptyScript(benchmark::State& state) {
    const Workspace workspace;
    const std::string folder = workspace.folder.string();
    measure(state, {VEXASIM_PATH, "--app-dir", folder, "--seed", "1", "--script",
                    folder + "/empty.txt", "--state-json", folder + "/state.json"});
}
BENCHMARK(BM_VexasimEmptyScript)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_MinimalQtWindow(benchmark::State& state) {
    measure(state, {MINIMAL_WINDOW_PATH});
}
BENCHMARK(BM_MinimalQtWindow)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_MinimalQtWindowWithChineseLabel(benchmark::State& state) {
    measure(state, {MINIMAL_LABEL_PATH});
}
BENCHMARK(BM_MinimalQtWindowWithChineseLabel)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
