#pragma once

#include <string>
#include <vector>

namespace artwork {

// A CSV table as the sample data set stores it: UTF-8, RFC 4180 quoting, a header
// row, lines ending in LF or CR LF.
struct CsvTable {
    std::vector<std::string> header;
    std::vector<std::vector<std::string>> rows;

    // Index of a header name; throws std::runtime_error when the table lacks it.
    size_t column(const std::string& name) const;
};

// Parses CSV text. Throws std::runtime_error for an unterminated quote, a quote
// inside an unquoted cell, or a row whose cell count differs from the header's.
CsvTable parseCsv(const std::string& text);

// Reads and parses a file (a UTF-8 byte-order mark is skipped).
CsvTable readCsvFile(const std::string& path);

}  // namespace artwork
