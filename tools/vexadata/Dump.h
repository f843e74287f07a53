#pragma once

#include <string>
#include <vector>

namespace vexadata {

// `vexadata dump FILE OUTDIR`: every user table of the data store as OUTDIR/TABLE.csv,
// read through the program's own reader with the database password setting. Returns
// the exit status; messages go to standard error.
int runDump(const std::vector<std::string>& args);

}  // namespace vexadata
