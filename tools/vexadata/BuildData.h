#pragma once

#include <string>
#include <vector>

namespace vexadata {

// `vexadata build-data --from DIR --out DIR`: the Data folder the program reads, made
// from the editable sample data. Returns the exit status; messages go to standard error.
int runBuildData(const std::vector<std::string>& args);

}  // namespace vexadata
