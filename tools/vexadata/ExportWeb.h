#pragma once

#include <string>
#include <vector>

#include "platform/jet/Table.h"

namespace vexadata {

// A table as the web edition's page reads it:
//   {"name": "HeroData", "columns": [{"name": "HeroSN", "type": "long"}, ...],
//    "rows": [[1, "text", 0.5, true, null, ...], ...]}
// Types are the CSV header suffixes; reals are written with the shortest digits
// that read back as the same double, so the page gets every stored value exactly.
std::string tableJson(const jet::Table& table);

// `vexadata export-web [--data DIR] --out DIR`: the two tables of the data store as
// OUT/HeroData.json and OUT/ItemData.json, and the pictures and spell texts of
// DIR/Image copied as they are to OUT/Image. Returns the exit status; messages go to
// standard error.
int runExportWeb(const std::vector<std::string>& args);

}  // namespace vexadata
