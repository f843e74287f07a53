#pragma once

#include <string>
#include <vector>

#include <benchmark/benchmark.h>

namespace startup {

// Runs the program to its end; the child's peak resident set in KiB, or -1 when it
// could not run or failed.
long runChild(const std::vector<std::string>& arguments);

// Times one run of the program per iteration and reports the largest peak resident
// set as the counter peak_rss_kib.
void measure(benchmark::State& state, const std::vector<std::string>& arguments);

}  // namespace startup
