/*
 * Turns a JavaScript object into a jet::Table and checks its shape on the way. The columns are
 * read first, because the rows need their count and their types. Each cell is then converted by
 * its JavaScript type, and the column's type only decides how a number is stored. An unknown
 * column type, a row of the wrong length or a cell that does not fit throws, so the caller never
 * receives a half-filled table.
 */
#include "web/core/TableJson.h"

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/jet/Value.h"
#include "tools/vexadata/Schema.h"

using emscripten::val;

namespace web {
namespace {

jet::Value valueOf(const val& cell, jet::ColumnType type) {
    const std::string kind = cell.typeOf().as<std::string>();
    // The null test has to come before the kinds, since typeof null is "object" and would be
    // refused below.
    if (cell.isNull() || kind == "undefined") {
        return jet::Value::null();
    }
    if (kind == "boolean") {
        return jet::Value::ofBoolean(cell.as<bool>());
    }
    if (kind == "string") {
        return jet::Value::ofText(cell.as<std::string>());
    }
    if (kind != "number") {
        throw std::invalid_argument("a cell is neither null, a Boolean, a number nor a text");
    }
    const double number = cell.as<double>();
    switch (type) {
        case jet::ColumnType::Byte:
        case jet::ColumnType::Integer:
        case jet::ColumnType::Long:
            // The cast drops the fraction, so 2.5 becomes 2 and no longer equals the number, while
            // 3.0 passes.
            if (number != static_cast<double>(static_cast<std::int64_t>(number))) {
                throw std::invalid_argument("an integer column holds a fraction");
            }
            return jet::Value::ofInteger(static_cast<std::int64_t>(number));
        case jet::ColumnType::Boolean:
            return jet::Value::ofBoolean(number != 0);
        default:
            return jet::Value::ofReal(number);
    }
}

}  // namespace

jet::Table tableOf(const val& object) {
    std::vector<jet::Column> columns;
    const val columnList = object["columns"];
    const auto columnCount = columnList["length"].as<unsigned>();
    for (unsigned c = 0; c < columnCount; ++c) {
        const std::string type = columnList[c]["type"].as<std::string>();
        const std::optional<jet::ColumnType> known = vexadata::typeFromSuffix(type);
        if (!known) {
            throw std::invalid_argument("unknown column type \"" + type + "\"");
        }
        columns.push_back({columnList[c]["name"].as<std::string>(), *known});
    }
    jet::Table table(object["name"].as<std::string>(), columns);
    const val rows = object["rows"];
    const auto rowCount = rows["length"].as<unsigned>();
    for (unsigned r = 0; r < rowCount; ++r) {
        const val row = rows[r];
        if (row["length"].as<unsigned>() != columnCount) {
            throw std::invalid_argument("row " + std::to_string(r + 1) + " of " + table.name() +
                                        " has not one value per column");
        }
        std::vector<jet::Value> values;
        for (unsigned c = 0; c < columnCount; ++c) {
            // The cell types are read from columns here, so the vector must not be moved into the
            // table above.
            values.push_back(valueOf(row[c], columns[c].type));
        }
        table.addRow(std::move(values));
    }
    return table;
}

}  // namespace web
