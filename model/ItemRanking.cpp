/*
 * Ranks purchases by trying them: one slot is chosen for the whole ranking, each item on sale is
 * put there in a copy of the build, and the resulting figure is compared with that of the
 * unchanged build. The sorted gains therefore include the loss of an item that is replaced. The
 * name lookups share a cell finder that reports a missing row or column as null.
 */
#include "model/ItemRanking.h"

#include <algorithm>

#include "model/ExtendedArithmetic.h"
#include "platform/jet/Value.h"

namespace builds {

namespace {

constexpr std::int32_t kHighestSerial = 144;

struct ShopItem {
    std::int32_t serial;
    std::int32_t price;
};

std::vector<ShopItem> availableItems(const jet::Table& items) {
    const auto serialColumn = items.columnIndex("ItemSN");
    const auto availableColumn = items.columnIndex("ItemAvailable");
    const auto priceColumn = items.columnIndex("ItemPrice");
    std::vector<ShopItem> out;
    // All three columns are required; without one of them nothing is offered.
    if (!serialColumn || !availableColumn || !priceColumn) {
        return out;
    }
    for (std::int32_t serial = 1; serial <= kHighestSerial; ++serial) {
        // Serial numbers may have gaps; a number without a row is skipped.
        const std::optional<std::size_t> row = items.findRow(*serialColumn, serial);
        if (!row) {
            continue;
        }
        const std::vector<jet::Value>& fields = items.rows()[*row];
        try {
            if (jet::toBoolean(fields[*availableColumn])) {
                out.push_back({serial, jet::toInteger(fields[*priceColumn])});
            }
        } catch (const std::exception&) {
            // An item whose row cannot be read is not for sale.
        }
    }
    return out;
}

// The cell of column `column` in the row of item `serial`; none when there is no such
// row or column.
const jet::Value* itemCell(const jet::Table& items, std::int32_t serial, std::string_view column) {
    const auto key = items.columnIndex("ItemSN");
    const auto cell = items.columnIndex(column);
    if (!key || !cell) {
        return nullptr;
    }
    const std::optional<std::size_t> row = items.findRow(*key, serial);
    // The pointer refers to a cell inside the table, so it must not outlive that table's rows.
    return row ? &items.rows()[*row][*cell] : nullptr;
}

// Defined gains come first, then larger ones; the serial number settles ties, including two
// undefined gains, so the order does not depend on the sort.
bool better(const ItemGain& a, const ItemGain& b) {
    if (a.gain.has_value() != b.gain.has_value()) {
        return a.gain.has_value();
    }
    if (a.gain && *a.gain != *b.gain) {
        return *a.gain > *b.gain;
    }
    return a.serial < b.serial;
}

}  // namespace

std::string itemName(const jet::Table& items, std::int32_t serial) {
    const jet::Value* name = itemCell(items, serial, "ItenNameCN");
    return name != nullptr ? jet::toText(*name) : std::string();
}

std::string itemEnglishName(const jet::Table& items, std::int32_t serial) {
    // An optional column: a NULL cell is no English name.
    const jet::Value* name = itemCell(items, serial, "ItemNameEN");
    return name != nullptr && !name->isNull() ? jet::toText(*name) : std::string();
}

std::optional<std::size_t> slotForPurchase(const Build& build,
                                           std::optional<std::size_t> replaceSlot) {
    // A free slot wins even when a slot to replace is given.
    for (std::size_t slot = 0; slot < kSlotCount; ++slot) {
        if (build.slots[slot] == 0) {
            return slot;
        }
    }
    // A replacement slot outside the inventory counts as none.
    if (replaceSlot && *replaceSlot < kSlotCount) {
        return replaceSlot;
    }
    return std::nullopt;
}

std::vector<ItemGain> rankItems(const CHero& base, const Build& build, const jet::Table& items,
                                Figure figure, const FigureContext& context,
                                std::optional<std::size_t> replaceSlot) {
    const std::optional<std::size_t> slot = slotForPurchase(build, replaceSlot);
    if (!slot) {
        return {};
    }
    // The reference is the build with everything it carries now. If the figure is 100 and
    // replacing an item that gives 10 by one that gives 25 makes it 115, the gain is 15, not 25.
    const std::optional<extended::Real> now =
        figureValue(evaluate(base, build, items), figure, context);
    std::vector<ItemGain> gains;
    Build bought = build;
    for (const ShopItem& item : availableItems(items)) {
        // Only this slot changes between turns, so the copy can be reused without restoring it.
        bought.slots[*slot] = item.serial;
        ItemGain gain;
        gain.serial = item.serial;
        gain.price = item.price;
        gain.slot = *slot;
        gain.value = figureValue(evaluate(base, bought, items), figure, context);
        // If either figure is undefined, both gain fields stay empty and the item is still listed,
        // after those with a gain.
        if (gain.value && now) {
            gain.gain = extended::Real(*gain.value) - extended::Real(*now);
            gain.gainPer1000 = perThousandGold(*gain.gain, item.price);
        }
        gains.push_back(gain);
    }
    std::sort(gains.begin(), gains.end(), better);
    return gains;
}

}  // namespace builds
