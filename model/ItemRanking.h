#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "model/BuildFigures.h"

namespace builds {

// What buying one item would do to a figure of a build.
struct ItemGain {
    std::int32_t serial = 0;
    std::int32_t price = 0;                     // the item's price
    std::size_t slot = 0;                       // the slot it goes into, 0 to 5
    std::optional<extended::Real> value;        // the figure with the item
    std::optional<extended::Real> gain;         // value - the figure without it
    std::optional<extended::Real> gainPer1000;  // gain / price x 1000; none for a free item
};

// The name of item `serial` in the shops (ItenNameCN); empty when there is none.
std::string itemName(const jet::Table& items, std::int32_t serial);
// Its English name (ItemNameEN); empty when the data has none.
std::string itemEnglishName(const jet::Table& items, std::int32_t serial);

// Where a bought item goes: the first free slot; with a full inventory, the slot
// `replaceSlot` (0 to 5). None when the build has no free slot and no slot is given.
std::optional<std::size_t> slotForPurchase(const Build& build,
                                           std::optional<std::size_t> replaceSlot);

// Every available item of `items` (serial numbers 1 to 144, as the shops sell them)
// bought into the slot slotForPurchase gives, through the recalculation chain, best
// gain first (undefined gains last, equal gains by serial number). Empty when no slot
// is given for a full inventory. `base` is the record of build.heroSN.
std::vector<ItemGain> rankItems(const CHero& base, const Build& build, const jet::Table& items,
                                Figure figure, const FigureContext& context,
                                std::optional<std::size_t> replaceSlot);

}  // namespace builds
