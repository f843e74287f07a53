/*
 * Chooses an item's shown name by handing its stored and English names to dataText, for a table
 * row or catalogue entry.
 */
#include "display/ItemNames.h"

#include "display/Language.h"
#include "model/ItemRanking.h"

namespace display {

std::string itemName(const jet::Table& items, std::int32_t serial) {
    return dataText(builds::itemName(items, serial), builds::itemEnglishName(items, serial));
}

std::string itemName(const builds::CatalogItem& item) {
    return dataText(item.name, item.englishName);
}

}  // namespace display
