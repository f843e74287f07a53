#include "model/ItemColumns.h"

#include <iterator>

namespace {

constexpr const char* kNames[] = {
    "ItemPrice",      "ItemStrengthAdd", "ItemAgilityAdd", "ItemIntelligenceAdd",
    "ItemAttackAddA", "ItemHPAdd",       "ItemMPAdd",      "ItemAttackSpeedAdd",
    "ItemArmorAdd",   "ItemHPRegainA",   "ItemHPRegainB",  "ItemMPRegainA",
};
static_assert(std::size(kNames) == static_cast<std::size_t>(ItemColumn::Count));

}  // namespace

const ItemColumns& ItemColumns::of(const jet::Table& table) {
    // The program has one ItemData table; tests build many, so the cache checks the
    // layout rather than trusting the table's address.
    static ItemColumns cached;
    if (!cached.matches(table)) {
        cached.resolve(table);
    }
    return cached;
}

bool ItemColumns::matches(const jet::Table& table) const {
    const auto& columns = table.columns();
    if (columns.size() != layout_.size()) {
        return false;
    }
    for (std::size_t i = 0; i < columns.size(); ++i) {
        if (columns[i].name != layout_[i]) {
            return false;
        }
    }
    return true;
}

void ItemColumns::resolve(const jet::Table& table) {
    layout_.clear();
    for (const auto& column : table.columns()) {
        layout_.push_back(column.name);
    }
    for (std::size_t c = 0; c < index_.size(); ++c) {
        index_[c] = table.columnIndex(kNames[c]).value_or(kMissing);
    }
}

const jet::Value& ItemColumns::field(const jet::Cursor& cursor, ItemColumn column) const {
    const auto c = static_cast<std::size_t>(column);
    if (index_[c] == kMissing) {
        throw jet::DataError(std::string("no column ") + kNames[c] + " in table ItemData");
    }
    return cursor.field(index_[c]);
}
