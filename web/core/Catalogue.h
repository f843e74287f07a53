#pragma once

#include <string>
#include <vector>

#include "display/Language.h"

namespace web {

// One text of the interface's catalogue (ui/translations/vexasim_en.ts, as the page
// receives it): its context, its source text, the comment that tells two uses of
// one source apart ("" for none) and its translation.
struct CatalogueEntry {
    std::string context;
    std::string source;
    std::string comment;
    std::string translation;
};

// Makes the core speak `language`: display::translate then looks the texts up in
// `entries` as the desktop program's catalogue does (a text without a translation,
// or with an empty one, stays as written; the core's translate() calls carry no
// comment, so only entries without one answer them). Chinese needs no entries.
void useInterfaceLanguage(display::Language language, std::vector<CatalogueEntry> entries);

}  // namespace web
