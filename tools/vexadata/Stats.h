#pragma once

#include <string>
#include <vector>

namespace vexadata {

// vexadata stats [--data DIR] --build CODE [--levels A-B] [--format csv|json]
// Prints the growth table of a build (levels 1 to 25 unless narrowed) computed from
// DIR/hsdata.mdb (in any letter case; without --data, the Data folder vexasim would
// use) through the recalculation chain: CSV (as the workbench exports it) or JSON (an
// array of rows, display::rowJson). --help prints the usage.
int runStats(const std::vector<std::string>& args);

}  // namespace vexadata
