#pragma once

#include <string>
#include <vector>

#include <benchmark/benchmark.h>

namespace startup {

// Runs the program to its end; the child's peak resident set in KiB, or -1 when it
// could not run or failed.
long runChild(const std::vector<std::string>& arguments);

// vexasim's arguments for the empty script of an application folder laid out with
// Data/ and empty.txt, its state written there as state.json.
std::vector<std::string> emptyScriptRun(const std::string& folder);

// Times one run of the program per iteration and reports the largest peak resident
// set as the counter peak_rss_kib.
void measure(benchmark::State& state, const std::vector<std::string>& arguments);

}  // namespace startup
