/*
 * Reads settings text into a list of sections and answers lookups from it. load decodes the file
 * and passes the text to parse, which keeps sections and keys in file order, duplicates included.
 * readString searches from the front, so the first match wins, and only there are quotes removed
 * and the length limited.
 */
#include "platform/IniFile.h"

#include <algorithm>

#include "platform/CaseFold.h"
#include "platform/CodePage.h"
#include "platform/TextFile.h"

namespace platform {

namespace {

std::string_view trim(std::string_view text) {
    const auto isBlank = [](char c) { return c == ' ' || c == '\t'; };
    while (!text.empty() && isBlank(text.front())) {
        text.remove_prefix(1);
    }
    while (!text.empty() && isBlank(text.back())) {
        text.remove_suffix(1);
    }
    return text;
}

std::string_view stripQuotes(std::string_view value) {
    // The size test keeps a lone quote character from counting as both the opening and the closing
    // one.
    if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') &&
        value.back() == value.front()) {
        return value.substr(1, value.size() - 2);
    }
    return value;
}

// The longest prefix that fits into kMaxValueLength UTF-16 code units.
std::string limitLength(std::string_view value) {
    std::size_t units = 0;
    std::size_t pos = 0;
    while (pos < value.size()) {
        // A malformed byte has length 0; counting it as one byte and one unit keeps the loop
        // moving.
        std::size_t length = std::max<std::size_t>(utf8SequenceLength(value, pos), 1);
        std::size_t needed = length == 4 ? 2 : 1;
        // With 2046 units taken, a four-byte character would need two more and exceed 2047, so it
        // is left out whole instead of being cut in half.
        if (units + needed > IniFile::kMaxValueLength) {
            break;
        }
        units += needed;
        pos += length;
    }
    return std::string(value.substr(0, pos));
}

}  // namespace

IniFile IniFile::load(const std::string& path) {
    try {
        // Only TextFileError turns into empty settings; any other exception reaches the caller.
        return parse(decodeText(readFileBytes(path)));
    } catch (const TextFileError&) {
        return {};
    }
}

IniFile IniFile::parse(std::string_view text) {
    IniFile ini;
    // Points into `sections_`, whose growth may move the elements, so it is set again right after
    // each push_back.
    Section* current = nullptr;
    for (const std::string& rawLine : splitLines(text)) {
        std::string_view line = trim(rawLine);
        if (line.empty() || line.front() == ';') {
            continue;
        }
        if (line.front() == '[') {
            // The last bracket closes the name, so "[a]b]" names the section "a]b", and text after
            // that bracket is dropped.
            auto close = line.rfind(']');
            if (close == std::string_view::npos) {
                continue;
            }
            ini.sections_.push_back({std::string(trim(line.substr(1, close - 1))), {}});
            current = &ini.sections_.back();
            continue;
        }
        // Splitting at the first equals sign lets a value contain more of them: "k=a=b" gives the
        // key "k" and the value "a=b".
        auto equals = line.find('=');
        if (current == nullptr || equals == std::string_view::npos) {
            continue;
        }
        std::string_view key = trim(line.substr(0, equals));
        // A line without a key is dropped, but an empty value is kept, so reading it gives an
        // empty text and not the default.
        if (!key.empty()) {
            current->entries.push_back(
                {std::string(key), std::string(trim(line.substr(equals + 1)))});
        }
    }
    return ini;
}

std::string IniFile::readString(std::string_view section, std::string_view key,
                                std::string_view defaultValue) const {
    auto sectionIt = std::find_if(sections_.begin(), sections_.end(), [&](const Section& s) {
        return equalIgnoringAsciiCase(s.name, section);
    });
    if (sectionIt == sections_.end()) {
        return limitLength(defaultValue);
    }
    auto entryIt = std::find_if(sectionIt->entries.begin(), sectionIt->entries.end(),
                                [&](const Entry& e) { return equalIgnoringAsciiCase(e.key, key); });
    if (entryIt == sectionIt->entries.end()) {
        return limitLength(defaultValue);
    }
    // Quotes go first, so they do not count towards the length limit.
    return limitLength(stripQuotes(entryIt->value));
}

}  // namespace platform
