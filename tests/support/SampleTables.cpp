/*
 * Reads sample CSV files into rows keyed by column name and hands out cells as text or numbers.
 * readSampleTable() takes the first record as the header and refuses a file in which another
 * record differs from it in length, so a lookup by a header name finds a cell in every row. An
 * unknown column, a row out of range or a cell that is not a number ends in an exception rather
 * than a default value.
 */
#include "tests/support/SampleTables.h"

#include <charconv>
#include <stdexcept>

namespace test_support {

SampleTable readSampleTable(const std::string& fileName) {
    const auto records = vexadata::readCsvFile(sampleDir() + "/" + fileName);
    SampleTable table;
    if (records.empty()) {
        throw std::runtime_error(fileName + " is empty");
    }
    for (const auto& cell : records.front().cells) {
        table.header.push_back(cell.text);
    }
    for (size_t r = 1; r < records.size(); ++r) {
        const auto& cells = records[r].cells;
        if (cells.size() != table.header.size()) {
            throw std::runtime_error(fileName + ": line " + std::to_string(records[r].line) +
                                     " has the wrong number of cells");
        }
        std::map<std::string, vexadata::CsvCell> row;
        for (size_t c = 0; c < cells.size(); ++c) {
            row[table.header[c]] = cells[c];
        }
        table.rows.push_back(std::move(row));
    }
    return table;
}

SampleRow sampleRow(const std::string& fileName, const std::string& key, int value) {
    const SampleTable table = readSampleTable(fileName);
    for (const auto& row : table.rows) {
        // Compares as text, so a cell written 07 does not match 7; the first matching row wins.
        if (row.at(key).text == std::to_string(value)) {
            SampleRow cells;
            for (const auto& [column, cell] : row) {
                cells[column] = cell.text;
            }
            return cells;
        }
    }
    throw std::runtime_error(fileName + " has no row with " + key + " " + std::to_string(value));
}

const std::string& SampleTable::text(size_t row, const std::string& column) const {
    return rows.at(row).at(column).text;
}

namespace {

template <class Number>
Number parse(const std::string& text, const std::string& column) {
    Number value{};
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    // from_chars stops at the first character it cannot use, so the whole text must be consumed:
    // "3.5" read as int stops at the point and is refused, and so is "12 " with its trailing
    // space.
    if (error != std::errc() || stop != end || text.empty()) {
        throw std::runtime_error(column + " is not a number: '" + text + "'");
    }
    return value;
}

}  // namespace

int SampleTable::integer(size_t row, const std::string& column) const {
    return parse<int>(text(row, column), column);
}

double SampleTable::real(size_t row, const std::string& column) const {
    return parse<double>(text(row, column), column);
}

std::string sampleDir() {
    return VEXA_SAMPLE_DIR;
}
std::string builtDataDir() {
    return VEXA_BUILT_DATA_DIR;
}

}  // namespace test_support
