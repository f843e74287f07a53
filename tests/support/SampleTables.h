#pragma once

#include <map>
#include <string>
#include <vector>

#include "tools/vexadata/Csv.h"

namespace test_support {

// The sample CSV files, read once per test through the same reader that builds the
// data store, each row as a map from column name to cell.
struct SampleTable {
    std::vector<std::string> header;
    std::vector<std::map<std::string, vexadata::CsvCell>> rows;

    int integer(size_t row, const std::string& column) const;
    double real(size_t row, const std::string& column) const;
    const std::string& text(size_t row, const std::string& column) const;
};

SampleTable readSampleTable(const std::string& fileName);

// The cells of the sample row whose column `key` holds `value`, by column name;
// throws when there is none.
using SampleRow = std::map<std::string, std::string>;
SampleRow sampleRow(const std::string& fileName, const std::string& key, int value);

// Where the sample files and the built Data folder lie.
std::string sampleDir();
std::string builtDataDir();

}  // namespace test_support
