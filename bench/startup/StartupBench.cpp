// Wall time and peak memory of whole processes: vexasim running an empty script on
// the sample data until its state is written, the minimal Qt window program, and
// that window with one label of Chinese text, and the two side by side: the
// counters time_ratio and rss_ratio of BM_VexasimOverChineseLabel are vexasim's
// time and peak memory over the label window's.
// The peak resident set of each child comes from wait4; the counter peak_rss_kib
// is the largest seen over the iterations.
//
//   build/bin/startup_bench --benchmark_repetitions=5 --benchmark_report_aggregates_only
#include <unistd.h>

#include <algorithm>
#include <chrono>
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
    startup::measure(state, startup::emptyScriptRun(workspace.folder.string()));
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

// vexasim and the label window in turn, so that a busy machine weighs on both
// alike; each iteration is one run of each.
void BM_VexasimOverChineseLabel(benchmark::State& state) {
    using Clock = std::chrono::steady_clock;
    const Workspace workspace;
    const std::vector<std::string> vexasim = startup::emptyScriptRun(workspace.folder.string());
    const std::vector<std::string> label{MINIMAL_LABEL_PATH};
    Clock::duration vexasimTime{}, labelTime{};
    long vexasimPeak = 0, labelPeak = 0;
    for (auto _ : state) {
        const Clock::time_point start = Clock::now();
        const long vexasimRss = startup::runChild(vexasim);
        const Clock::time_point between = Clock::now();
        const long labelRss = startup::runChild(label);
        const Clock::time_point end = Clock::now();
        if (vexasimRss < 0 || labelRss < 0) {
            state.SkipWithError("a program failed");
            return;
        }
        vexasimTime += between - start;
        labelTime += end - between;
        vexasimPeak = std::max(vexasimPeak, vexasimRss);
        labelPeak = std::max(labelPeak, labelRss);
    }
    state.counters["time_ratio"] =
        std::chrono::duration<double>(vexasimTime) / std::chrono::duration<double>(labelTime);
    state.counters["rss_ratio"] = static_cast<double>(vexasimPeak) / static_cast<double>(labelPeak);
}
BENCHMARK(BM_VexasimOverChineseLabel)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
