/*
 * Keeps rows in memory and finds them by column name and integer key. Names go through a map of
 * lower-cased names; keys go through a hash index per column, which the first lookup builds by
 * scanning the rows and addRow discards. A cursor holds only a table pointer and a row number and
 * resolves fields through the table on each call, so the table must outlive it.
 */
#include "platform/jet/Table.h"

#include <algorithm>
#include <cmath>

#include "platform/CaseFold.h"

namespace jet {

namespace {

// The integer a key field holds, if it holds one exactly.
std::optional<std::int64_t> keyOf(const Value& v) {
    switch (v.kind) {
        case Value::Kind::Integer:
            return v.integer;
        case Value::Kind::Boolean:
            // Yes counts as -1, as in toInteger, so a Yes/No column is searched with key -1 or 0.
            return v.boolean ? -1 : 0;
        case Value::Kind::Real:
            // The bound keeps the cast inside the 64-bit range, which ends near 9.22e18. 3.0 gives
            // key 3; 3.5 gives none.
            if (std::isfinite(v.real) && std::trunc(v.real) == v.real &&
                std::fabs(v.real) < 9.2e18) {
                return static_cast<std::int64_t>(v.real);
            }
            return std::nullopt;
        default:
            return std::nullopt;
    }
}

}  // namespace

Table::Table(std::string name, std::vector<Column> columns)
    : name_(std::move(name)), columns_(std::move(columns)) {
    for (std::size_t i = 0; i < columns_.size(); ++i) {
        byName_.emplace(platform::asciiLower(columns_[i].name), i);  // the first of a name wins
    }
}

void Table::addRow(std::vector<Value> row) {
    if (row.size() != columns_.size()) {
        throw DataError("row of table " + name_ + " has " + std::to_string(row.size()) +
                        " values for " + std::to_string(columns_.size()) + " columns");
    }
    rows_.push_back(std::move(row));
    // An index built earlier would not contain the new row.
    keyIndex_.clear();
}

std::optional<std::size_t> Table::columnIndex(std::string_view name) const {
    auto it = byName_.find(platform::asciiLower(name));
    if (it == byName_.end()) {
        return std::nullopt;
    }
    return it->second;
}

std::optional<std::size_t> Table::findRow(std::size_t column, std::int64_t key) const {
    // Even a column without usable keys leaves an entry, so its rows are scanned once, not on each
    // miss. This const method changes keyIndex_, so threads sharing a table need a lock.
    auto [it, fresh] = keyIndex_.try_emplace(column);
    if (fresh) {
        for (std::size_t r = 0; r < rows_.size(); ++r) {
            if (auto k = keyOf(rows_[r][column])) {
                it->second.try_emplace(*k, r);  // the first row of a key wins
            }
        }
    }
    auto found = it->second.find(key);
    if (found == it->second.end()) {
        return std::nullopt;
    }
    return found->second;
}

Cursor::Cursor(const Table& table) : table_(&table) {}

bool Cursor::locate(std::string_view keyColumn, std::int64_t key) {
    auto column = table_->columnIndex(keyColumn);
    if (!column) {
        throw DataError("no column " + std::string(keyColumn) + " in table " + table_->name());
    }
    auto row = table_->findRow(*column, key);
    if (!row) {
        return false;
    }
    row_ = *row;
    return true;
}

const Value& Cursor::field(std::string_view name) const {
    auto column = table_->columnIndex(name);
    if (!column) {
        throw DataError("no column " + std::string(name) + " in table " + table_->name());
    }
    return field(*column);
}

const Value& Cursor::field(std::size_t column) const {
    // A new cursor stands on row 0, so this check is what catches an empty table.
    if (row_ >= table_->rows().size()) {
        throw DataError("table " + table_->name() + " has no current row");
    }
    if (column >= table_->columns().size()) {
        throw DataError("column index out of range in table " + table_->name());
    }
    return table_->rows()[row_][column];
}

}  // namespace jet
