/*
 * Keeps the interface's texts in one map shared by the whole module, which useInterfaceLanguage
 * refills and the lookup it hands to display reads.
 */
#include "web/core/Catalogue.h"

#include <map>
#include <utility>

namespace web {

namespace {

std::map<std::pair<std::string, std::string>, std::string>& catalogue() {
    static std::map<std::pair<std::string, std::string>, std::string> texts;
    return texts;
}

std::string translated(const char* context, const char* source) {
    const auto found = catalogue().find({context, source});
    return found != catalogue().end() ? found->second : std::string(source);
}

}  // namespace

void useInterfaceLanguage(display::Language language, std::vector<CatalogueEntry> entries) {
    // Emptied first, so no text of an earlier catalogue outlives a switch of language.
    catalogue().clear();
    if (language == display::Language::Chinese) {
        display::setInterfaceLanguage(language, nullptr);
        return;
    }
    for (CatalogueEntry& entry : entries) {
        if (entry.comment.empty() && !entry.translation.empty()) {
            // Of two entries with the same context and source, the later one wins.
            catalogue()[{std::move(entry.context), std::move(entry.source)}] =
                std::move(entry.translation);
        }
    }
    display::setInterfaceLanguage(language, &translated);
}

}  // namespace web
