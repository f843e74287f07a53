#pragma once

#include <array>
#include <cstddef>

#include "platform/jet/Table.h"

namespace model {

// The ItemData columns that the item sums read, resolved to indices when the table
// is opened, so that each read of the recalculation is a plain index into the row.
enum class ItemColumn : std::size_t {
    Price,
    Strength,
    Agility,
    Intelligence,
    AttackA,
    HP,
    MP,
    AttackSpeed,
    Armor,
    HPRegainA,
    HPRegainB,
    MPRegainA,
    Count
};

class ItemColumns {
  public:
    // Every column missing: each read is a jet::DataError.
    ItemColumns();
    // The indices of the columns in `table`.
    explicit ItemColumns(const jet::Table& table);

    // The value of `column` in the cursor's current row; a missing column is a
    // jet::DataError.
    const jet::Value& field(const jet::Cursor& cursor, ItemColumn column) const;

  private:
    static constexpr std::size_t kMissing = static_cast<std::size_t>(-1);

    std::array<std::size_t, static_cast<std::size_t>(ItemColumn::Count)> index_;
};

// The ItemData table as the item sums read it: its cursor (null when the table is
// not open), and the column indices resolved once, when the table was opened.
struct ItemTable {
    ItemTable() = default;
    explicit ItemTable(jet::Cursor* cursor)
        : cursor(cursor), columns(cursor ? ItemColumns(cursor->table()) : ItemColumns()) {}

    jet::Cursor* cursor = nullptr;
    ItemColumns columns;
};

}  // namespace model
