#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "model/ItemCatalog.h"

// A player's search of items, the one reading of it for the workbench's ranking, the
// optimizer's item list and the web page's: without the white space around it, a
// whole number (with or without "#") finds the item of that serial number, other text
// the items whose name or one of their words (the shop "商店3", the figures they
// raise) holds it, A to Z in either case. An empty search finds every item.
namespace display {

class ItemSearch {
  public:
    explicit ItemSearch(std::string_view search);

    // Whether the search reads an item's words: text that is no serial number. A
    // caller that measures the words only for such a search loses nothing.
    bool readsWords() const { return !text_.empty() && !serial_; }

    bool matches(std::int32_t serial, std::string_view name,
                 const std::vector<std::string>& words) const;

  private:
    std::string text_;  // trimmed, A to Z in lower case
    std::optional<std::int32_t> serial_;
};

// The words an item of the catalogue is found by besides its name, in the interface's
// language: its shop as the optimizer's item list writes it ("商店3"), then the
// captions of the figures it raises.
std::vector<std::string> itemSearchWords(const builds::CatalogItem& item);

}  // namespace display
