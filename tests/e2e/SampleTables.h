#pragma once

#include <map>
#include <string>
#include <vector>

// The sample tables as the data folder is built from them: one map of column to
// text per row. The tests take their expectations from here, not from the program.
using CsvRow = std::map<std::string, std::string>;

std::vector<CsvRow> readSampleCsv(const std::string& fileName);
// The row whose column `key` holds `value`; the test fails without one.
CsvRow sampleRow(const std::string& fileName, const std::string& key, int value);
