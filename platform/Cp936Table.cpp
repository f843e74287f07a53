#include "platform/Cp936Table.h"

#include <algorithm>
#include <cstdint>
#include <unordered_map>
#include <utility>

#include "platform/CodePage.h"

namespace platform::cp936 {
namespace {

#include VEXA_CP936_TABLE

constexpr char32_t kReplacement = 0xFFFD;

// The bytes of each character that some byte or byte pair decodes to: the first
// such, as the table's maker saw them.
const std::unordered_map<char16_t, std::uint16_t>& inverse() {
    static const std::unordered_map<char16_t, std::uint16_t> map = [] {
        std::unordered_map<char16_t, std::uint16_t> made;
        for (int byte = 0x80; byte <= 0xFF; ++byte) {
            if (const char16_t unit = kSingleBytes[byte - 0x80]; unit != 0) {
                made.emplace(unit, static_cast<std::uint16_t>(byte));
            }
        }
        for (int lead = kFirstLead; lead <= kLastLead; ++lead) {
            for (int trail = kFirstTrail; trail <= kLastTrail; ++trail) {
                if (const char16_t unit = kDoubleBytes[lead - kFirstLead][trail - kFirstTrail];
                    unit != 0) {
                    made.emplace(unit, static_cast<std::uint16_t>(lead << 8 | trail));
                }
            }
        }
        return made;
    }();
    return map;
}

// The bytes of a character, 0 when code page 936 has none.
std::uint16_t encode(char32_t cp) {
    if (cp > 0xFFFF) {
        return 0;
    }
    const auto unit = static_cast<char16_t>(cp);
    const auto* end = std::end(kEncodings);
    const auto* found = std::lower_bound(std::begin(kEncodings), end, unit,
                                         [](const std::pair<char16_t, std::uint16_t>& entry,
                                            char16_t key) { return entry.first < key; });
    if (found != end && found->first == unit && unit != 0) {
        return found->second;
    }
    const auto known = inverse().find(unit);
    return known == inverse().end() ? 0 : known->second;
}

}  // namespace

std::string toUtf8(std::string_view gbk) {
    std::string out;
    out.reserve(gbk.size() * 3 / 2);
    std::size_t pos = 0;
    while (pos < gbk.size()) {
        const auto byte = static_cast<unsigned char>(gbk[pos]);
        if (byte < 0x80) {
            out += static_cast<char>(byte);
            ++pos;
            continue;
        }
        if (byte >= kFirstLead && byte <= kLastLead) {
            if (pos + 1 >= gbk.size()) {
                // A character cut off at the end ends the text.
                appendUtf8(out, kReplacement);
                break;
            }
            const auto trail = static_cast<unsigned char>(gbk[pos + 1]);
            if (trail >= kFirstTrail && trail <= kLastTrail) {
                if (const char16_t unit = kDoubleBytes[byte - kFirstLead][trail - kFirstTrail];
                    unit != 0) {
                    appendUtf8(out, unit);
                    pos += 2;
                    continue;
                }
            }
        } else if (const char16_t unit = kSingleBytes[byte - 0x80]; unit != 0) {
            appendUtf8(out, unit);
            ++pos;
            continue;
        }
        // A byte that starts no character: replaced, and decoding resumes after it.
        appendUtf8(out, kReplacement);
        ++pos;
    }
    return out;
}

std::string fromUtf8(std::string_view utf8) {
    std::string out;
    out.reserve(utf8.size());
    std::size_t pos = 0;
    while (pos < utf8.size()) {
        const std::size_t length = utf8SequenceLength(utf8, pos);
        if (length == 0) {
            out += '?';
            ++pos;
            continue;
        }
        const std::optional<std::u16string> units = utf8ToUtf16(utf8.substr(pos, length));
        pos += length;
        const char32_t cp = units->size() == 1
                                ? (*units)[0]
                                : 0x10000 + (((*units)[0] - 0xD800) << 10) + ((*units)[1] - 0xDC00);
        if (cp < 0x80) {
            out += static_cast<char>(cp);
        } else if (const std::uint16_t code = encode(cp); code == 0) {
            out += '?';
        } else if (code <= 0xFF) {
            out += static_cast<char>(code);
        } else {
            out += static_cast<char>(code >> 8);
            out += static_cast<char>(code & 0xFF);
        }
    }
    return out;
}

}  // namespace platform::cp936
