/*
 * Converts between CSV records and typed tables, in both directions. Reading settles the columns
 * from the header first, since each later cell is parsed by the type of its column. The cell
 * parsers know nothing of their position and throw std::invalid_argument; the table loop catches
 * that and rethrows it as CsvError with file, line and column. Writing adds type suffixes and
 * quotes just where reading would otherwise give another type or turn an empty text into NULL.
 */
#include "tools/vexadata/CsvTable.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <map>
#include <set>
#include <stdexcept>

#include "platform/CaseFold.h"
#include "tools/jet4/Utf16.h"
#include "tools/vexadata/Schema.h"

namespace vexadata {

namespace {

using jet::ColumnType;
using jet::Value;

// Counted in UTF-16 units, not bytes or characters: 128 characters outside the Basic Multilingual
// Plane take 256 units and are refused.
constexpr std::size_t kMaxTextUnits = 255;

// Reads all of the text as a decimal number between low and high, both included.
std::int64_t parseWhole(const std::string& text, std::int64_t low, std::int64_t high) {
    std::int64_t v = 0;
    const char* begin = text.data();
    // std::from_chars accepts a minus sign but no plus, so the plus is stepped over. A lone "+" is
    // left in place and fails as not a number.
    if (text.size() > 1 && text[0] == '+') {
        ++begin;
    }
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(begin, end, v);
    // Two cases count as out of range: digits that overflow 64 bits, and a complete number outside
    // the limits. For a Byte column "300" parses to 300 and is refused as above 255, while "30x"
    // stops before the x and gets the other message.
    if (ec == std::errc::result_out_of_range ||
        (ec == std::errc() && ptr == end && (v < low || v > high))) {
        throw std::invalid_argument("\"" + text + "\" outside the range " + std::to_string(low) +
                                    " to " + std::to_string(high));
    }
    if (ec != std::errc() || ptr != end) {
        throw std::invalid_argument("\"" + text + "\" is not a whole number");
    }
    return v;
}

// Decimal text to the nearest double, as strtod gives it in the C locale, whatever the
// process locale says.
double parseReal(const std::string& text, bool single) {
    double v = 0;
    const char* begin = text.data();
    if (text.size() > 1 && text[0] == '+') {
        ++begin;
    }
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(begin, end, v, std::chars_format::general);
    // std::from_chars also reads "inf" and "nan", so a successful parse is not enough. Text left
    // over after the number is refused too.
    if (ec != std::errc() || ptr != end || !std::isfinite(v)) {
        throw std::invalid_argument("\"" + text + "\" is not a finite number");
    }
    // The cast is just a test: 1e39 lies above the largest float, about 3.4e38, and is refused.
    // The value returned keeps its double precision.
    if (single && std::isinf(static_cast<float>(v))) {
        throw std::invalid_argument("\"" + text + "\" is too large for single precision");
    }
    return v;
}

bool parseBoolean(const std::string& text) {
    const std::string lower = platform::asciiLower(text);
    if (lower == "1" || lower == "true") {
        return true;
    }
    if (lower == "0" || lower == "false") {
        return false;
    }
    throw std::invalid_argument("\"" + text + "\" is not a Yes/No value (1, 0, true or false)");
}

// Refuses text that the database cannot take, before any of it is written. The length limit holds
// for Text columns; Memo columns pass limited as false, but the other two checks apply to them as
// well.
void checkText(const std::string& text, bool limited) {
    std::u16string units;
    try {
        units = jet4::detail::utf8ToUtf16(text);
    } catch (const std::invalid_argument&) {
        throw std::invalid_argument("text is not valid UTF-8");
    }
    if (limited && units.size() > kMaxTextUnits) {
        throw std::invalid_argument("text of " + std::to_string(units.size()) +
                                    " characters, longer than 255");
    }
    if (!units.empty() && units.front() == 0xFEFF) {
        throw std::invalid_argument("text starts with U+FEFF, which cannot be stored");
    }
}

// Turns one cell into a value of the column's type. Emptiness is dealt with before the switch, so
// the number parsers never see an empty string.
Value parseCell(const CsvCell& cell, ColumnType type) {
    const bool isText = type == ColumnType::Text || type == ColumnType::Memo;
    if (isText) {
        // Quoting decides here: a bare empty cell is NULL, while "" goes on and becomes a text of
        // length zero.
        if (cell.text.empty() && !cell.quoted) {
            return Value::null();
        }
        checkText(cell.text, type == ColumnType::Text);
        return Value::ofText(cell.text);
    }
    if (cell.text.empty()) {
        // Unlike a number column, a Yes/No column has no NULL, so an empty cell is an error
        // whether quoted or not.
        if (type == ColumnType::Boolean) {
            throw std::invalid_argument("a Yes/No value cannot be empty");
        }
        if (cell.quoted) {
            throw std::invalid_argument("empty text in a number column");
        }
        return Value::null();
    }
    switch (type) {
        case ColumnType::Boolean:
            return Value::ofBoolean(parseBoolean(cell.text));
        case ColumnType::Byte:
            return Value::ofInteger(parseWhole(cell.text, 0, 255));
        case ColumnType::Integer:
            return Value::ofInteger(parseWhole(cell.text, -32768, 32767));
        case ColumnType::Long:
            return Value::ofInteger(parseWhole(cell.text, std::numeric_limits<std::int32_t>::min(),
                                               std::numeric_limits<std::int32_t>::max()));
        case ColumnType::Single:
            return Value::ofReal(parseReal(cell.text, true));
        // Text and Memo have already returned above, so what arrives here is read as a double.
        default:
            return Value::ofReal(parseReal(cell.text, false));
    }
}

struct HeaderColumn {
    jet::Column column;
    bool known = false;
};

// Splits a header cell into name and type. A suffix wins over the type the schema gives, so
// "initialDef:double" makes a double column whatever the schema says. A column the schema does not
// know must have one.
HeaderColumn parseHeaderCell(const std::string& table, const std::string& cell) {
    std::string name = cell;
    std::optional<ColumnType> declared;
    // The last colon separates the suffix, so a name may itself hold colons: "a:b:text" is the
    // column "a:b" of type text.
    if (const auto colon = cell.rfind(':'); colon != std::string::npos) {
        declared = typeFromSuffix(std::string_view(cell).substr(colon + 1));
        if (!declared) {
            throw std::invalid_argument(
                "unknown type suffix \"" + cell.substr(colon + 1) +
                "\" (long, integer, byte, single, double, bool, text, memo)");
        }
        name = cell.substr(0, colon);
    }
    if (name.empty()) {
        throw std::invalid_argument("empty column name");
    }
    const auto known = knownColumn(table, name);
    if (!known && !declared) {
        throw std::invalid_argument("unknown column \"" + name + "\" in " + table +
                                    "; give its type with a suffix such as \"" + name + ":text\"");
    }
    if (known) {
        // The name comes from the schema entry rather than from the cell, so the table carries the
        // schema's spelling.
        return {{known->name, declared.value_or(known->type)}, true};
    }
    return {{name, *declared}, false};
}

// As printf's %.17g in the C locale, whatever the process locale says.
std::string realText(double v) {
    char buffer[40];  // 17 digits, the sign, the point and the exponent fit
    // Seventeen significant digits are enough for parseReal to get the same double back; 0.1 is
    // written as 0.10000000000000001.
    const auto written =
        std::to_chars(buffer, buffer + sizeof buffer, v, std::chars_format::general, 17);
    // std::to_chars writes no terminating zero, so the string is built from the range it filled.
    return std::string(buffer, written.ptr);
}

}  // namespace

// Works in two passes: the header gives the columns and the place of the key, then each further
// record becomes a row. The first error ends the work, so a table is returned only when every row
// has passed.
jet4::TableContents tableFromCsv(const std::vector<CsvRecord>& records, const std::string& source,
                                 const std::string& tableName, const std::string& key) {
    if (records.empty()) {
        throw CsvError(source + ": no header row");
    }
    jet4::TableContents tableContents;
    tableContents.name = tableName;
    std::set<std::string> seen;
    const CsvRecord& header = records.front();
    std::optional<std::size_t> keyColumn;
    for (std::size_t c = 0; c < header.cells.size(); ++c) {
        const std::string where =
            source + ":" + std::to_string(header.line) + ": column " + std::to_string(c + 1) + ": ";
        HeaderColumn parsed;
        try {
            parsed = parseHeaderCell(tableName, header.cells[c].text);
        } catch (const std::invalid_argument& e) {
            throw CsvError(where + e.what());
        }
        // Names are compared in ASCII lower case, so "Name" and "name" count as the same column.
        if (!seen.insert(platform::asciiLower(parsed.column.name)).second) {
            throw CsvError(where + "column \"" + parsed.column.name + "\" appears twice");
        }
        if (platform::asciiLower(parsed.column.name) == platform::asciiLower(key)) {
            keyColumn = c;
        }
        tableContents.columns.push_back(parsed.column);
    }
    if (!keyColumn) {
        throw CsvError(source + ": the key column " + key + " is missing");
    }

    std::map<std::int64_t, std::size_t> keys;  // key -> line of its first row
    for (std::size_t r = 1; r < records.size(); ++r) {
        const CsvRecord& record = records[r];
        const std::string line = source + ":" + std::to_string(record.line) + ": ";
        // A short row is not filled up with NULL and a long one is not cut, since either could
        // hide a missing or extra comma that shifts values into the wrong columns.
        if (record.cells.size() != tableContents.columns.size()) {
            throw CsvError(line + std::to_string(record.cells.size()) + " fields, the header has " +
                           std::to_string(tableContents.columns.size()));
        }
        std::vector<Value> row;
        row.reserve(tableContents.columns.size());
        for (std::size_t c = 0; c < tableContents.columns.size(); ++c) {
            try {
                row.push_back(parseCell(record.cells[c], tableContents.columns[c].type));
            } catch (const std::invalid_argument& e) {
                throw CsvError(line + "column " + std::to_string(c + 1) + " (" +
                               tableContents.columns[c].name + "): " + e.what());
            }
        }
        const Value& k = row[*keyColumn];
        const std::string keyWhere =
            line + "column " + std::to_string(*keyColumn + 1) + " (" + key + "): ";
        // This refuses a NULL key, and also every row when a suffix has made the key column a text
        // or real column.
        if (k.kind != Value::Kind::Integer) {
            throw CsvError(keyWhere + "every row needs a whole-number key");
        }
        // When the key is already there, emplace leaves the map as it is, so the message names the
        // line of the first row with that key.
        if (auto [it, fresh] = keys.emplace(k.integer, record.line); !fresh) {
            throw CsvError(keyWhere + "key " + std::to_string(k.integer) +
                           " repeats the row on line " + std::to_string(it->second));
        }
        tableContents.rows.push_back(std::move(row));
    }
    return tableContents;
}

// The result is meant to pass through parseCsv and tableFromCsv again, so types and NULLs must
// survive the trip. A row of NULL, 5 and an empty text becomes ,5,"" on its line.
std::string tableToCsv(const jet::Table& table) {
    std::string out;
    const auto& columns = table.columns();
    for (std::size_t c = 0; c < columns.size(); ++c) {
        if (c > 0) {
            out += ',';
        }
        const auto known = knownColumn(table.name(), columns[c].name);
        std::string cell = columns[c].name;
        // A column without a suffix is read back with its schema type, so the suffix is needed
        // when the column is unknown there or has another type.
        if (!known || known->type != columns[c].type) {
            cell += ':';
            cell += suffixOf(columns[c].type);
        }
        out += csvField(cell, false);
    }
    out += '\n';
    for (const auto& row : table.rows()) {
        for (std::size_t c = 0; c < row.size(); ++c) {
            if (c > 0) {
                out += ',';
            }
            const Value& v = row[c];
            switch (v.kind) {
                // Nothing is written between the commas, which reads back as NULL.
                case Value::Kind::Null:
                    break;
                case Value::Kind::Integer:
                    out += std::to_string(v.integer);
                    break;
                case Value::Kind::Real:
                    out += realText(v.real);
                    break;
                case Value::Kind::Boolean:
                    out += v.boolean ? "1" : "0";
                    break;
                case Value::Kind::Text:
                    // Texts are quoted even when they need no quotes, because an empty one would
                    // otherwise look like NULL.
                    out += csvField(v.text, true);
                    break;
            }
        }
        out += '\n';
    }
    return out;
}

}  // namespace vexadata
