#pragma once

#include <cstdint>
#include <string>

#include "model/ItemCatalog.h"

// The one place that says which name of an item the interface shows: its English name
// (ItemNameEN) in the English interface where the data holds one, its stored name
// (ItenNameCN) otherwise, as display::dataText chooses for every text of the data.
namespace display {

// The name of item `serial` of `items`; empty when the table has no such item.
std::string itemName(const jet::Table& items, std::int32_t serial);

// The name of an item of the catalogue.
std::string itemName(const builds::CatalogItem& item);

}  // namespace display
