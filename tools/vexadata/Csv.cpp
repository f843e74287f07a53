/*
 * Turns CSV text into records of cells and writes single fields back in the same form. The parser
 * makes one forward pass with a shared position and line counter, which its helpers advance
 * together. Errors leave through one function that puts the source name, line and column in front
 * of the message. Whether a cell was quoted is kept with it, because callers tell an empty text
 * from a missing value by that.
 */
#include "tools/vexadata/Csv.h"

#include <fstream>
#include <sstream>

namespace vexadata {

namespace {

// The column is the ordinal of the field in its record, counted from 1, not a character offset.
[[noreturn]] void fail(const std::string& source, std::size_t line, std::size_t column,
                       const std::string& what) {
    throw CsvError(source + ":" + std::to_string(line) + ": column " + std::to_string(column) +
                   ": " + what);
}

}  // namespace

std::vector<CsvRecord> parseCsv(std::string_view text, const std::string& source) {
    // Left in place, the mark would become part of the first header name.
    if (text.starts_with("\xEF\xBB\xBF")) {
        text.remove_prefix(3);
    }
    std::vector<CsvRecord> records;
    std::size_t i = 0;
    std::size_t line = 1;
    // The end of the text counts as a line end, so a last record without a newline is still
    // complete.
    auto atLineEnd = [&](std::size_t at) {
        return at >= text.size() || text[at] == '\n' || text[at] == '\r';
    };
    // Takes CR, LF or the pair CRLF as one line end, so a CRLF file does not count each line
    // twice.
    auto skipLineEnd = [&]() {
        if (i < text.size() && text[i] == '\r') {
            ++i;
        }
        if (i < text.size() && text[i] == '\n') {
            ++i;
        }
        ++line;
    };
    while (i < text.size()) {
        if (atLineEnd(i)) {  // a blank line
            skipLineEnd();
            continue;
        }
        CsvRecord record;
        record.line = line;
        while (true) {
            CsvCell cell;
            const std::size_t column = record.cells.size() + 1;
            if (i < text.size() && text[i] == '"') {
                cell.quoted = true;
                // A quoted field may run over many lines, so an unclosed one is reported where it
                // was opened, not at the end of the file.
                const std::size_t openedOn = line;
                ++i;
                while (true) {
                    if (i >= text.size()) {
                        fail(source, openedOn, column, "quoted field not closed");
                    }
                    const char ch = text[i++];
                    if (ch == '"') {
                        // Two quotes in a row stand for one, and the field goes on: "a""b" gives
                        // a"b.
                        if (i < text.size() && text[i] == '"') {
                            cell.text.push_back('"');
                            ++i;
                            continue;
                        }
                        break;
                    }
                    if (ch == '\n') {
                        ++line;
                    }
                    cell.text.push_back(ch);
                }
                if (!atLineEnd(i) && text[i] != ',') {
                    fail(source, line, column, "text after the closing quote");
                }
            } else {
                while (!atLineEnd(i) && text[i] != ',') {
                    if (text[i] == '"') {
                        fail(source, line, column, "quote inside an unquoted field");
                    }
                    cell.text.push_back(text[i++]);
                }
            }
            record.cells.push_back(std::move(cell));
            // After a comma another cell always follows, even at the end of the line, so "a,"
            // gives two cells, the second empty.
            if (i < text.size() && text[i] == ',') {
                ++i;
                continue;
            }
            skipLineEnd();
            break;
        }
        records.push_back(std::move(record));
    }
    return records;
}

std::vector<CsvRecord> readCsvFile(const std::string& path) {
    // Binary mode keeps CR and LF as they are in the file; parseCsv handles both.
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        throw CsvError(path + ": cannot be read");
    }
    std::ostringstream content;
    content << in.rdbuf();
    if (in.bad()) {
        throw CsvError(path + ": cannot be read");
    }
    return parseCsv(content.str(), path);
}

std::string csvField(std::string_view text, bool quote) {
    if (!quote && text.find_first_of(",\"\r\n") == std::string_view::npos) {
        return std::string(text);
    }
    std::string out = "\"";
    for (char ch : text) {
        if (ch == '"') {
            out.push_back('"');
        }
        out.push_back(ch);
    }
    out.push_back('"');
    return out;
}

}  // namespace vexadata
