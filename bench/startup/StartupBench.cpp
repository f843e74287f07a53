// Wall time and peak memory of whole processes: vexasim running an empty script on
// the sample data until its state is written, the minimal Qt window program, and
// that window with one label of Chinese text.
// The peak resident set of each child comes from wait4; the counter peak_rss_kib
// is the largest seen over the iterations.
//
//   build/bin/startup_bench --benchmark_repetitions=5 --benchmark_report_aggregates_only
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "bench/startup/ChildRun.h"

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

void BM_VexasimEmptyScript(benchmark::State& state) {
    const Workspace workspace;
    const std::string folder = workspace.folder.string();
    startup::measure(state, {VEXASIM_PATH, "--app-dir", folder, "--seed", "1", "--script",
                             folder + "/empty.txt", "--state-json", folder + "/state.json"});
}
BENCHMARK(BM_VexasimEmptyScript)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_MinimalQtWindow(benchmark::State& state) {
    startup::measure(state, {MINIMAL_WINDOW_PATH});
}
BENCHMARK(BM_MinimalQtWindow)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_MinimalQtWindowWithChineseLabel(benchmark::State& state) {
    startup::measure(state, {MINIMAL_LABEL_PATH});
}
BENCHMARK(BM_MinimalQtWindowWithChineseLabel)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
