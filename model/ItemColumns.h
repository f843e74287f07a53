#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <vector>

#include "platform/jet/Table.h"

// The ItemData columns that the item sums read, resolved to indices once per column
// layout so that each read of the recalculation is a plain index into the row.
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
    // The indices for `table`, resolved again only when its column names differ from
    // those of the last table resolved.
    static const ItemColumns& of(const jet::Table& table);

    // The value of `column` in the cursor's current row; a missing column is a
    // jet::DataError.
    const jet::Value& field(const jet::Cursor& cursor, ItemColumn column) const;

  private:
    static constexpr std::size_t kMissing = static_cast<std::size_t>(-1);

    bool matches(const jet::Table& table) const;
    void resolve(const jet::Table& table);

    std::vector<std::string> layout_;  // the column names the indices belong to
    std::array<std::size_t, static_cast<std::size_t>(ItemColumn::Count)> index_{};
};
