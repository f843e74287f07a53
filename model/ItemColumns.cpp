/*
 * Looks up the item columns' names once and keeps their row indices, so that a later read goes
 * straight to the field. A name the table lacks is stored as kMissing and fails only when that
 * column is read.
 */
#include "model/ItemColumns.h"

#include <iterator>
#include <string>

namespace model {

namespace {

// Indexed by ItemColumn, so the order must follow the enum; the assertion below checks the length
// only.
constexpr const char* kNames[] = {
    "ItemPrice",      "ItemStrengthAdd", "ItemAgilityAdd", "ItemIntelligenceAdd",
    "ItemAttackAddA", "ItemHPAdd",       "ItemMPAdd",      "ItemAttackSpeedAdd",
    "ItemArmorAdd",   "ItemHPRegainA",   "ItemHPRegainB",  "ItemMPRegainA",
};
static_assert(std::size(kNames) == static_cast<std::size_t>(ItemColumn::Count));

}  // namespace

ItemColumns::ItemColumns() {
    index_.fill(kMissing);
}

ItemColumns::ItemColumns(const jet::Table& table) {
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

}  // namespace model
