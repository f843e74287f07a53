#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/jet/Value.h"

namespace jet {

// The column types this program reads and writes.
enum class ColumnType { Boolean, Byte, Integer, Long, Single, Double, Text, Memo };

struct Column {
    std::string name;
    ColumnType type = ColumnType::Text;
};

// One table held in memory: its columns and rows, as read from the data store.
// Column names match without regard to ASCII letter case, as in Access.
class Table {
  public:
    Table() = default;
    Table(std::string name, std::vector<Column> columns);

    const std::string& name() const { return name_; }
    const std::vector<Column>& columns() const { return columns_; }
    const std::vector<std::vector<Value>>& rows() const { return rows_; }

    // Appends a row; it must have one value per column.
    void addRow(std::vector<Value> row);

    // Index of the named column, or nothing.
    std::optional<std::size_t> columnIndex(std::string_view name) const;

    // Index of the first row whose column `column` holds an integer, real or Boolean
    // value equal to `key` exactly, or nothing. Answered from an index built on
    // first use for that column.
    std::optional<std::size_t> findRow(std::size_t column, std::int64_t key) const;

  private:
    std::string name_;
    std::vector<Column> columns_;
    std::vector<std::vector<Value>> rows_;
    std::unordered_map<std::string, std::size_t> byName_;  // lower-case name -> index
    mutable std::unordered_map<std::size_t, std::unordered_map<std::int64_t, std::size_t>>
        keyIndex_;
};

// A position in one table, with the operations the program uses on its cursors.
class Cursor {
  public:
    explicit Cursor(const Table& table);

    const Table& table() const { return *table_; }

    // Moves to the first row whose key column equals `key`. When no row does, the
    // cursor stays where it was. Returns whether a row was found. A missing key
    // column is a DataError.
    bool locate(std::string_view keyColumn, std::int64_t key);

    // The named field of the current row. A missing column, or an empty table, is
    // a DataError.
    const Value& field(std::string_view name) const;
    // The same by column index, for callers that resolved the name once.
    const Value& field(std::size_t column) const;

    std::size_t position() const { return row_; }

  private:
    const Table* table_;
    std::size_t row_ = 0;
};

}  // namespace jet
