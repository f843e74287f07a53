#pragma once

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

// Comma-separated files as RFC 4180 describes them: quoted fields may hold commas,
// doubled quotes and line breaks. Records end with CRLF or LF.
namespace vexadata {

// A malformed file or value. The message names the file, the line and the column.
class CsvError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

struct CsvCell {
    std::string text;
    bool quoted = false;  // an empty quoted cell is an empty text, an empty bare cell NULL
};

struct CsvRecord {
    std::size_t line = 0;  // line on which the record starts, from 1
    std::vector<CsvCell> cells;
};

// Parses UTF-8 text (a leading byte order mark is skipped). Blank lines are skipped.
// `source` names the file in messages. Throws CsvError.
std::vector<CsvRecord> parseCsv(std::string_view text, const std::string& source);

// Reads and parses a file. Throws CsvError, also when the file cannot be read.
std::vector<CsvRecord> readCsvFile(const std::string& path);

// One field as written: quoted when `quote` is set or the text needs it.
std::string csvField(std::string_view text, bool quote);

}  // namespace vexadata
