#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "model/BuildFigures.h"

namespace builds {

// The shop that sells item `serial`: twelve items to a shop, items 1 to 12 in shop 1.
std::int32_t shopOf(std::int32_t serial);

// An item as a player looks for it: by name, shop or what it raises.
struct CatalogItem {
    std::int32_t serial = 0;
    std::string name;         // ItenNameCN; empty when the row has none
    std::string englishName;  // ItemNameEN; empty when the row has none
    std::int32_t shop = 0;
    bool sold = false;  // ItemAvailable: the shops offer it
    // The live panel's figures that carrying the item alone raises (or lowers, where
    // lower is better), in the order of allFigures().
    std::vector<Figure> raises;
};

// Every item of `items` with a serial number above 0, by serial number, its figures
// measured on the hero `base` at the level and extras of `build` with no other item.
std::vector<CatalogItem> itemCatalog(const CHero& base, const Build& build,
                                     const jet::Table& items);

}  // namespace builds
