/*
 * Builds a catalogue by running each readable item row through the same evaluation as a build. A
 * baseline with empty slots is evaluated once, then each item is evaluated alone in the first
 * slot, and the figures that come out better are recorded. Hero, level and extras stay the same in
 * both, so a difference comes from the item.
 */
#include "model/ItemCatalog.h"

#include <algorithm>

#include "model/BuildEvaluation.h"
#include "model/ItemRanking.h"
#include "platform/jet/Value.h"

namespace builds {

namespace {

constexpr std::int32_t kShopSize = 12;

bool improves(const FigureInfo& info, const std::optional<extended::Real>& with,
              const std::optional<extended::Real>& without) {
    // A figure undefined on either side cannot be compared, and an equal one is no improvement.
    if (!with || !without || *with == *without) {
        return false;
    }
    return info.better == Better::Higher ? *with > *without : *with < *without;
}

// The live panel's figures that an item can change, without the level and the price.
bool itemFigure(const FigureInfo& info) {
    return !info.derived() && info.better != Better::Neither && info.figure != Figure::Price;
}

}  // namespace

std::int32_t shopOf(std::int32_t serial) {
    // Subtracting 1 first keeps the twelfth item in its shop: 12 gives 11 / 12 + 1 = 1, and 13
    // gives 12 / 12 + 1 = 2.
    return (serial - 1) / kShopSize + 1;
}

std::vector<CatalogItem> itemCatalog(const CHero& base, const Build& build,
                                     const jet::Table& items) {
    const auto serialColumn = items.columnIndex("ItemSN");
    const auto nameColumn = items.columnIndex("ItenNameCN");
    const auto availableColumn = items.columnIndex("ItemAvailable");
    std::vector<CatalogItem> catalog;
    if (!serialColumn) {
        return catalog;
    }
    // The build's own items are cleared from a copy, so they affect neither the baseline nor the
    // comparison.
    Build carrying = build;
    carrying.slots = {};
    const BuildStats bare = evaluate(base, carrying, items);
    for (const std::vector<jet::Value>& row : items.rows()) {
        CatalogItem item;
        try {
            item.serial = static_cast<std::int32_t>(jet::toInteger(row[*serialColumn]));
            item.name = nameColumn ? jet::toText(row[*nameColumn]) : std::string();
            // Without an ItemAvailable column the item is still listed, but as not sold.
            item.sold = availableColumn && jet::toBoolean(row[*availableColumn]);
            item.englishName = itemEnglishName(items, item.serial);
        } catch (const std::exception&) {
            continue;  // a row that cannot be read is no item
        }
        if (item.serial <= 0) {
            continue;
        }
        item.shop = shopOf(item.serial);
        // Each item overwrites the previous one in slot 0, so the items never add up.
        carrying.slots[0] = item.serial;
        const BuildStats with = evaluate(base, carrying, items);
        for (const FigureInfo& info : allFigures()) {
            if (itemFigure(info) &&
                improves(info, figureValue(with, info.figure), figureValue(bare, info.figure))) {
                item.raises.push_back(info.figure);
            }
        }
        catalog.push_back(std::move(item));
    }
    std::sort(catalog.begin(), catalog.end(),
              [](const CatalogItem& a, const CatalogItem& b) { return a.serial < b.serial; });
    return catalog;
}

}  // namespace builds
