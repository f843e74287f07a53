/*
 * Turns a typed search into a trimmed, lower-case text and, if it reads as a number, a serial,
 * both fixed at construction; matches then tests one item at a time against them. The number wins
 * over the text, so words count only for a search that is no number. itemSearchWords supplies
 * those words in the current interface language.
 */
#include "display/ItemSearch.h"

#include <algorithm>
#include <array>
#include <charconv>

#include "display/BuildSheet.h"
#include "display/Language.h"
#include "platform/CaseFold.h"

namespace display {

namespace {

// The length of the white space character (as Unicode and Qt's QChar::isSpace count
// them, the ideographic space of a Chinese keyboard included) at the start of `text`,
// or 0.
std::size_t spaceAtFront(std::string_view text) {
    static constexpr std::array<std::string_view, 20> kSpaces{
        "\u0085", "\u00a0", "\u1680", "\u2000", "\u2001", "\u2002", "\u2003",
        "\u2004", "\u2005", "\u2006", "\u2007", "\u2008", "\u2009", "\u200a",
        "\u2028", "\u2029", "\u202f", "\u205f", "\u3000", " "};
    // Tab, line feed, vertical tab, form feed and carriage return.
    if (!text.empty() && text.front() >= '\t' && text.front() <= '\r') {
        return 1;
    }
    for (const std::string_view space : kSpaces) {
        if (text.starts_with(space)) {
            return space.size();
        }
    }
    return 0;
}

std::size_t spaceAtBack(std::string_view text) {
    // The listed spaces take one to three bytes in UTF-8, so longer endings need no try. Demanding
    // the exact size keeps a suffix that merely starts with a space from counting.
    for (std::size_t size = 1; size <= std::min<std::size_t>(3, text.size()); ++size) {
        if (spaceAtFront(text.substr(text.size() - size)) == size) {
            return size;
        }
    }
    return 0;
}

std::string_view trimmed(std::string_view text) {
    while (const std::size_t size = spaceAtFront(text)) {
        text.remove_prefix(size);
    }
    while (const std::size_t size = spaceAtBack(text)) {
        text.remove_suffix(size);
    }
    return text;
}

// A whole number in decimal with an optional sign, as the interface reads one.
std::optional<std::int32_t> wholeNumber(std::string_view text) {
    // from_chars reads a minus but no plus, so the plus is dropped here; "+-5" must then be
    // refused by hand.
    if (text.starts_with('+')) {
        text.remove_prefix(1);
        if (text.starts_with('-')) {
            return std::nullopt;
        }
    }
    std::int32_t number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    // Trailing characters ("12a") and numbers beyond 32 bits give no serial, so such a search is
    // matched as text.
    if (text.empty() || error != std::errc() || end != text.data() + text.size()) {
        return std::nullopt;
    }
    return number;
}

}  // namespace

ItemSearch::ItemSearch(std::string_view search) {
    const std::string_view text = trimmed(search);
    // "# 12" gives serial 12; "#abc" gives none and is searched with its "#" kept.
    serial_ = wholeNumber(text.starts_with('#') ? trimmed(text.substr(1)) : text);
    text_ = platform::asciiLower(text);
}

bool ItemSearch::matches(std::int32_t serial, std::string_view name,
                         const std::vector<std::string>& words) const {
    if (text_.empty()) {
        return true;
    }
    // A number is compared with the serial alone: "3" does not find "商店3".
    if (serial_) {
        return serial == *serial_;
    }
    const auto holds = [&](std::string_view other) {
        return platform::asciiLower(other).find(text_) != std::string::npos;
    };
    return holds(name) || std::any_of(words.begin(), words.end(), holds);
}

std::vector<std::string> itemSearchWords(const builds::CatalogItem& item) {
    std::vector<std::string> words{
        model::fillPlaces(translate("ItemPicker", "商店%1"), {std::to_string(item.shop)})};
    for (const builds::Figure figure : item.raises) {
        words.push_back(figureCaption(figure));
    }
    return words;
}

}  // namespace display
