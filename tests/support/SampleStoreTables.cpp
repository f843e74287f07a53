/*
 * Turns the sample CSV files into tables typed by the known columns of the schema, and cuts
 * smaller item tables from them. read() takes the columns from the header record and passes the
 * cells of later records through valueOf(). The full tables are built at the first call and shared
 * from then on, hence the const references, while itemsOnly() returns a table of its own.
 */
#include "tests/support/SampleStoreTables.h"

#include <stdexcept>

#include "tools/vexadata/Csv.h"
#include "tools/vexadata/Schema.h"

namespace test_support {

namespace {

jet::Value valueOf(const vexadata::CsvCell& cell, jet::ColumnType type) {
    // An unquoted empty cell becomes a default-constructed Value; a quoted one goes on and becomes
    // an empty text in a text column.
    if (cell.text.empty() && !cell.quoted) {
        return jet::Value{};
    }
    switch (type) {
        case jet::ColumnType::Boolean:
            return jet::Value::ofBoolean(cell.text == "1");
        case jet::ColumnType::Byte:
        case jet::ColumnType::Integer:
        case jet::ColumnType::Long:
            return jet::Value::ofInteger(std::stoll(cell.text));
        case jet::ColumnType::Single:
        case jet::ColumnType::Double:
            return jet::Value::ofReal(std::stod(cell.text));
        default:
            return jet::Value::ofText(cell.text);
    }
}

jet::Table read(const std::string& file, const char* tableName) {
    const auto records = vexadata::readCsvFile(std::string(VEXA_SAMPLE_SOURCE) + "/" + file);
    std::vector<jet::Column> columns;
    for (const auto& cell : records.front().cells) {
        const auto known = vexadata::knownColumn(tableName, cell.text);
        if (!known) {
            throw std::runtime_error("unknown column " + cell.text + " in " + file);
        }
        columns.push_back({known->name, known->type});
    }
    jet::Table table(tableName, columns);
    for (std::size_t r = 1; r < records.size(); ++r) {
        std::vector<jet::Value> row;
        for (std::size_t c = 0; c < columns.size(); ++c) {
            // A record shorter than the header makes at() throw; cells beyond the header are
            // ignored.
            row.push_back(valueOf(records[r].cells.at(c), columns[c].type));
        }
        table.addRow(std::move(row));
    }
    return table;
}

}  // namespace

const jet::Table& sampleHeroes() {
    static const jet::Table table = read("heroes.csv", vexadata::kHeroTable);
    return table;
}

const jet::Table& sampleItems() {
    static const jet::Table table = read("items.csv", vexadata::kItemTable);
    return table;
}

jet::Table itemsOnly(const jet::Table& all, const std::set<std::int64_t>& serials) {
    jet::Table table(all.name(), all.columns());
    // Requires `all` to have an ItemSN column. Rows keep their order, and a serial that no row has
    // adds nothing.
    const std::size_t key = *all.columnIndex("ItemSN");
    for (const auto& row : all.rows()) {
        if (serials.count(row[key].integer)) {
            table.addRow(row);
        }
    }
    return table;
}

}  // namespace test_support
