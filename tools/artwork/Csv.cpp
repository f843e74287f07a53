/*
 * Reads CSV text into a header and rows of equal length. The parser walks the text once, byte by
 * byte, collecting a cell, then a record, then the list of records; only at the end is the first
 * record split off as the header and the others checked against it. Problems are reported by
 * exceptions, so a returned table is complete.
 */
#include "tools/artwork/Csv.h"

#include <fstream>
#include <sstream>
#include <stdexcept>

namespace artwork {

size_t CsvTable::column(const std::string& name) const {
    for (size_t i = 0; i < header.size(); ++i) {
        if (header[i] == name) {
            return i;
        }
    }
    throw std::runtime_error("CSV table has no column " + name);
}

CsvTable parseCsv(const std::string& text) {
    std::vector<std::vector<std::string>> records;
    std::vector<std::string> record;
    std::string cell;
    bool quoted = false;     // inside a quoted cell
    bool wasQuoted = false;  // the current cell was quoted and has closed
    bool anything = false;   // the current record has begun
    size_t line = 1;
    auto endCell = [&] {
        record.push_back(cell);
        cell.clear();
        wasQuoted = false;
    };
    // The last cell has no comma after it, so ending a record must first end its cell. The
    // moved-from record is cleared to make it usable again.
    auto endRecord = [&] {
        endCell();
        records.push_back(std::move(record));
        record.clear();
        anything = false;
    };
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (quoted) {
            if (c == '"') {
                // Inside quotes a doubled quote stands for one: "a""b" yields a"b. A single quote
                // closes the cell.
                if (i + 1 < text.size() && text[i + 1] == '"') {
                    cell += '"';
                    ++i;
                } else {
                    quoted = false;
                    wasQuoted = true;
                }
            } else {
                // Line breaks are data here, but they still count so that error messages name the
                // right line.
                line += c == '\n' ? 1 : 0;
                cell += c;
            }
            continue;
        }
        if (c == ',') {
            endCell();
            anything = true;
        } else if (c == '\r' || c == '\n') {
            // CR LF is taken as one line end; otherwise the line count would rise twice.
            if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') {
                ++i;
            }
            // A blank line gives no record, whereas a line holding just "" gives a record with one
            // empty cell.
            if (anything || !cell.empty() || wasQuoted || !record.empty()) {
                endRecord();
            }
            ++line;
        } else if (c == '"') {
            // Checking wasQuoted too rejects a second quoted part after an empty quoted cell,
            // where cell alone would look fresh.
            if (!cell.empty() || wasQuoted) {
                throw std::runtime_error("CSV quote inside an unquoted cell on line " +
                                         std::to_string(line));
            }
            quoted = true;
            anything = true;
        } else {
            if (wasQuoted) {
                throw std::runtime_error("CSV text after a closing quote on line " +
                                         std::to_string(line));
            }
            cell += c;
            anything = true;
        }
    }
    if (quoted) {
        throw std::runtime_error("CSV quote not closed at the end of the text");
    }
    // Keeps a last record that has no line end after it.
    if (anything || !cell.empty() || !record.empty()) {
        endRecord();
    }
    CsvTable table;
    if (records.empty()) {
        throw std::runtime_error("CSV text has no header row");
    }
    table.header = std::move(records.front());
    for (size_t r = 1; r < records.size(); ++r) {
        if (records[r].size() != table.header.size()) {
            // The number counts records with the header as 1, so skipped blank lines and line
            // breaks inside cells make it differ from the line in the file.
            throw std::runtime_error("CSV row " + std::to_string(r + 1) + " has " +
                                     std::to_string(records[r].size()) + " cells, the header " +
                                     std::to_string(table.header.size()));
        }
        table.rows.push_back(std::move(records[r]));
    }
    return table;
}

CsvTable readCsvFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        throw std::runtime_error("cannot read " + path);
    }
    std::ostringstream buffer;
    buffer << in.rdbuf();
    std::string text = buffer.str();
    // Left in place, the mark would become part of the first header name and column() would not
    // find that name.
    if (text.rfind("\xEF\xBB\xBF", 0) == 0) {
        text.erase(0, 3);
    }
    return parseCsv(text);
}

}  // namespace artwork
