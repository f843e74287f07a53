#pragma once

#include <string>
#include <vector>

namespace vexadata {

// `vexadata optimize --data DIR --hero N --level L --goal FIGURE [--weights K=W,...]
// [--target-armour A] [--budget GOLD] [--keep LIST] [--exclude LIST] [--unique]
// [--all-items] [--top K] [--extras S,A,I,ARMOUR,PERCENT,FLAT] [--threads N]
// [--time-limit SECONDS] [--format text|json]`: the best builds for the goal, printed
// to standard output, with a progress line on standard error; after the time limit
// (60 s unless given) the best builds found so far, marked as not proven. Returns 0,
// 1 when the data cannot be read, 2 for bad arguments.
int runOptimize(const std::vector<std::string>& args);

}  // namespace vexadata
