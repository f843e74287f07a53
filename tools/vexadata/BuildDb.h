#pragma once

#include <string>
#include <vector>

namespace vexadata {

// Builds the data store from the hero and item CSV files: tables HeroData and ItemData,
// protected with the database password setting unless `password` is false. Throws
// CsvError for bad input and std::runtime_error when the file cannot be written.
void buildDatabaseFromCsv(const std::string& heroesCsv, const std::string& itemsCsv,
                          const std::string& outPath, bool password);

// `vexadata build-db --heroes HEROES.csv --items ITEMS.csv --out FILE [--no-password]`.
// Returns the exit status; messages go to standard error.
int runBuildDb(const std::vector<std::string>& args);

}  // namespace vexadata
