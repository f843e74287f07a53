/*
 * Cleans, checks and shortens the names of saved builds. Each of the three name functions first
 * decodes the UTF-8 bytes into code points, so that lengths and character classes go by characters
 * and not by bytes. Two range tables decide which characters show nothing. A name has to pass
 * through cleanBuildName before buildNameProblem, since a name of blanks alone is found empty only
 * once they are stripped.
 */
#include "model/SavedBuildNames.h"

#include <algorithm>
#include <iterator>
#include <utility>

#include "platform/CodePage.h"

namespace builds {

namespace {

using Range = std::pair<char32_t, char32_t>;  // first and last, both included

// The blanks: the white space of C0 and Latin-1 and the separators (Zs, Zl, Zp;
// 202A to 202E between them are format characters).
constexpr Range kBlanks[] = {{0x09, 0x0D},     {0x20, 0x20},     {0x85, 0x85},
                             {0xA0, 0xA0},     {0x1680, 0x1680}, {0x2000, 0x200A},
                             {0x2028, 0x202F}, {0x205F, 0x205F}, {0x3000, 0x3000}};

// The format characters (Cf) of Unicode 14 (the classes of Qt 6.4), and the fillers and variation
// selectors.
constexpr Range kInvisible[] = {
    {0x00AD, 0x00AD},   {0x034F, 0x034F},   {0x0600, 0x0605},   {0x061C, 0x061C},
    {0x06DD, 0x06DD},   {0x070F, 0x070F},   {0x0890, 0x0891},   {0x08E2, 0x08E2},
    {0x115F, 0x1160},   {0x17B4, 0x17B5},   {0x180B, 0x180F},   {0x200B, 0x200F},
    {0x202A, 0x202E},   {0x2060, 0x2064},   {0x2066, 0x206F},   {0x3164, 0x3164},
    {0xFE00, 0xFE0F},   {0xFEFF, 0xFEFF},   {0xFFA0, 0xFFA0},   {0xFFF9, 0xFFFB},
    {0x110BD, 0x110BD}, {0x110CD, 0x110CD}, {0x13430, 0x13438}, {0x1BCA0, 0x1BCA3},
    {0x1D173, 0x1D17A}, {0xE0001, 0xE0001}, {0xE0020, 0xE007F}, {0xE0100, 0xE01EF}};

template <std::size_t N>
bool within(const Range (&ranges)[N], char32_t c) {
    return std::any_of(std::begin(ranges), std::end(ranges),
                       [c](const Range& range) { return c >= range.first && c <= range.second; });
}

// The characters of UTF-8 text; each byte that starts no well-formed sequence is one
// U+FFFD.
std::u32string codePoints(std::string_view text) {
    std::u32string out;
    for (std::size_t pos = 0; pos < text.size();) {
        const std::size_t length = platform::utf8SequenceLength(text, pos);
        if (length == 0) {
            out += U'\uFFFD';
            // Steps over one byte only, so that decoding picks up again at the next well-formed
            // sequence.
            ++pos;
            continue;
        }
        auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[pos + i]); };
        // The mask drops the length marker of the lead byte: for three bytes 0x7F >> 3 is 0x0F. E5
        // 90 8D thus starts as 5, becomes 0x150 with the second byte and 0x540D with the third.
        char32_t c = length == 1 ? byte(0) : byte(0) & (0x7F >> length);
        for (std::size_t i = 1; i < length; ++i) {
            c = (c << 6) | (byte(i) & 0x3F);
        }
        out += c;
        pos += length;
    }
    return out;
}

std::string utf8(const std::u32string& text) {
    std::string out;
    for (const char32_t c : text) {
        platform::appendUtf8(out, c);
    }
    return out;
}

}  // namespace

bool isInvisibleCharacter(char32_t c) {
    return within(kBlanks, c) || within(kInvisible, c);
}

bool isControlCharacter(char32_t c) {
    return c <= 0x1F || (c >= 0x7F && c <= 0x9F);
}

std::string cleanBuildName(std::string_view name) {
    const std::u32string text = codePoints(name);
    std::size_t begin = 0;
    std::size_t end = text.size();
    while (begin < end && isInvisibleCharacter(text[begin])) {
        ++begin;
    }
    // Stops at begin, so a name of nothing but invisible characters ends up empty.
    while (end > begin && isInvisibleCharacter(text[end - 1])) {
        --end;
    }
    return utf8(text.substr(begin, end - begin));
}

std::string shownBuildName(std::string_view name) {
    const std::u32string text = codePoints(name);
    // A name within the limit comes back with its own bytes, malformed ones included; only a cut
    // name is encoded anew, with U+FFFD in their place.
    return text.size() <= kMaxBuildNameLength ? std::string(name)
                                              : utf8(text.substr(0, kMaxBuildNameLength)) + "…";
}

std::optional<model::FixedText> buildNameProblem(std::string_view name) {
    const std::u32string text = codePoints(name);
    if (text.empty()) {
        return model::FixedText{
            "SavedBuildNames", VEXA_TRANSLATE_NOOP("SavedBuildNames", "名称不能为空"), {}};
    }
    // The limit itself is allowed: 100 characters pass, 101 do not.
    if (text.size() > kMaxBuildNameLength) {
        return model::FixedText{
            "SavedBuildNames",
            VEXA_TRANSLATE_NOOP("SavedBuildNames", "名称最长 %1 个字符,这个有 %2 个"),
            {std::to_string(kMaxBuildNameLength), std::to_string(text.size())}};
    }
    std::u32string visible;
    for (const char32_t c : text) {
        // Tested before invisibility because a tab or line break belongs to both classes: inside a
        // name it must be reported, not skipped as a blank.
        if (isControlCharacter(c)) {
            return model::FixedText{"SavedBuildNames",
                                    VEXA_TRANSLATE_NOOP("SavedBuildNames", "名称不能含控制字符"),
                                    {}};
        }
        if (!isInvisibleCharacter(c)) {
            visible += c;
        }
    }
    // Compares what is left to see, so the reserved name with a space or zero-width character
    // between its letters is refused too.
    if (utf8(visible) == kLastBuildName) {
        return model::FixedText{"SavedBuildNames",
                                VEXA_TRANSLATE_NOOP("SavedBuildNames", "%1 是保留的名称"),
                                {std::string(kLastBuildName)}};
    }
    return std::nullopt;
}

}  // namespace builds
