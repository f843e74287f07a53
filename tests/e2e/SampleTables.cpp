/*
 * Turns a CSV file into rows in two layers: a character loop cuts off one record at a time, and
 * the reader above it takes the first record as the header and pairs the later ones with it. The
 * row lookup reads the whole file anew on each call and compares the column as text. An unopened
 * file or a key without a row throws std::runtime_error.
 */
#include "SampleTables.h"

#include <fstream>
#include <sstream>
#include <stdexcept>

namespace {

// One record of RFC 4180 CSV: quoted fields may hold commas, quotes and line breaks.
bool readRecord(std::istream& in, std::vector<std::string>& fields) {
    fields.clear();
    std::string field;
    bool quoted = false;
    bool any = false;
    char c;
    while (in.get(c)) {
        any = true;
        if (quoted) {
            // A doubled quote inside quotes stands for one: "a""b" gives a"b.
            if (c == '"' && in.peek() == '"') {
                field += '"';
                in.get();
            } else if (c == '"') {
                quoted = false;
            } else {
                field += c;
            }
        } else if (c == '"') {
            quoted = true;
        } else if (c == ',') {
            fields.push_back(field);
            field.clear();
        } else if (c == '\n') {
            break;
        } else if (c != '\r') {
            // Outside quotes a carriage return is dropped, so CRLF files read like LF ones.
            field += c;
        }
    }
    // The last field has no comma after it, so it is added here; at the end of the file nothing
    // was read and no record is made.
    if (any) {
        fields.push_back(field);
    }
    return any;
}

}  // namespace

std::vector<CsvRow> readSampleCsv(const std::string& fileName) {
    std::ifstream in(std::string(VEXA_SAMPLE_SOURCE) + "/" + fileName, std::ios::binary);
    if (!in) {
        throw std::runtime_error("cannot open the sample table " + fileName);
    }
    std::vector<std::string> header;
    readRecord(in, header);
    std::vector<CsvRow> rows;
    std::vector<std::string> fields;
    while (readRecord(in, fields)) {
        CsvRow row;
        // Stops at the shorter of the two, so a short record simply lacks its last columns.
        for (std::size_t i = 0; i < header.size() && i < fields.size(); ++i) {
            row[header[i]] = fields[i];
        }
        rows.push_back(std::move(row));
    }
    return rows;
}

CsvRow sampleRow(const std::string& fileName, const std::string& key, int value) {
    for (CsvRow& row : readSampleCsv(fileName)) {
        if (row[key] == std::to_string(value)) {
            return row;
        }
    }
    throw std::runtime_error(fileName + " has no row with " + key + " " + std::to_string(value));
}
