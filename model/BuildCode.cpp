/*
 * Turns a build into a one-line text code and back, and words the reasons for a refusal. Encoding
 * joins version, hero, level, slots and extras with hyphens and appends a CRC of that body.
 * Decoding works on a trimmed, capitalised copy: version, field count and check come first, then
 * the numbers and their ranges; last, the build is encoded again and compared, so that it has one
 * accepted spelling. Whether the hero and the items exist is a separate step against the data
 * tables, which decoding does not take.
 */
#include "model/BuildCode.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cstdio>
#include <limits>
#include <vector>

#include "platform/jet/Value.h"

namespace builds {

namespace {

constexpr std::string_view kVersion = "VX1";
// Bounds hero serials in availableRow and item serials in checkAgainstData. The messages for
// ItemOutsideShops spell out 1-144 themselves, so they have to change together with this number.
constexpr std::int32_t kHighestSerial = 144;

// CRC-16 with polynomial 0x1021, start value 0xFFFF, high bit first and no final inversion;
// "123456789" gives 0x29B1. A change to any of these invalidates every code already written.
std::uint16_t crc16(std::string_view bytes) {
    std::uint16_t crc = 0xFFFF;
    for (const char c : bytes) {
        crc ^= static_cast<std::uint16_t>(static_cast<unsigned char>(c) << 8);
        for (int bit = 0; bit < 8; ++bit) {
            crc = (crc & 0x8000) != 0 ? static_cast<std::uint16_t>((crc << 1) ^ 0x1021)
                                      : static_cast<std::uint16_t>(crc << 1);
        }
    }
    return crc;
}

// Padded to four capital digits, because decodeBuildCode takes a check of exactly four characters
// and compares it after capitalising the input. The fifth char holds the terminator.
std::string checkText(std::string_view body) {
    char text[5];
    std::snprintf(text, sizeof text, "%04X", static_cast<unsigned>(crc16(body)));
    return text;
}

// A minus sign would be taken for the hyphen between fields, so -5 is written "n5". The 64-bit
// parameter lets the lowest 32-bit value be negated without overflow.
std::string numberText(std::int64_t value) {
    return value < 0 ? "n" + std::to_string(-value) : std::to_string(value);
}

// Drops trailing zeros but keeps inner ones, since position carries meaning: {98, 102, 0, 0, 0, 0}
// becomes "98.102", {0, 7, 0, 0, 0, 0} becomes "0.7", and all zeros become the empty text.
template <std::size_t N>
std::string listText(const std::array<std::int32_t, N>& values) {
    std::size_t count = N;
    while (count > 0 && values[count - 1] == 0) {
        --count;
    }
    std::string text;
    for (std::size_t i = 0; i < count; ++i) {
        if (i > 0) {
            text += '.';
        }
        text += numberText(values[i]);
    }
    return text;
}

// Changes a to z only, whatever the locale; other bytes pass through and the length stays the
// same.
std::string upper(std::string_view text) {
    std::string out(text);
    std::transform(out.begin(), out.end(), out.begin(),
                   [](char c) { return c >= 'a' && c <= 'z' ? char(c - 'a' + 'A') : c; });
    return out;
}

// The parts are views into the caller's characters, which must outlive them. There is always at
// least one part: the empty text gives one empty part, and so do two separators in a row between
// their neighbours.
std::vector<std::string_view> split(std::string_view text, char separator) {
    std::vector<std::string_view> parts;
    while (true) {
        const std::size_t at = text.find(separator);
        parts.push_back(text.substr(0, at));
        if (at == std::string_view::npos) {
            return parts;
        }
        text.remove_prefix(at + 1);
    }
}

// Decimal digits, at most ten, with an optional leading "N" for a negative value.
// Leading zeros and "N0" are read here; the comparison with the program's own
// spelling refuses them.
bool readNumber(std::string_view text, std::int64_t& value) {
    bool negative = false;
    if (!text.empty() && text.front() == 'N') {
        negative = true;
        text.remove_prefix(1);
    }
    // Requiring a digit first refuses "-5", which from_chars would accept. Ten digits reach at
    // most 9999999999, so neither the parse nor the negation can overflow 64 bits.
    if (text.empty() || text.size() > 10 || text.front() < '0' || text.front() > '9') {
        return false;
    }
    // Parsing stops at the first character that is not a digit, so the end is compared too;
    // otherwise "12A" would read as 12.
    const auto [end, status] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (status != std::errc() || end != text.data() + text.size()) {
        return false;
    }
    value = negative ? -value : value;
    return true;
}

// The number after LETTER in a field of the form LETTER + number.
bool readField(std::string_view field, char letter, std::int64_t& value) {
    return !field.empty() && field.front() == letter && readNumber(field.substr(1), value);
}

// Needed because readNumber lets through ten-digit values such as 9999999999, which a 32-bit field
// of Build cannot hold.
bool fitsInt32(std::int64_t value) {
    return value >= std::numeric_limits<std::int32_t>::min() &&
           value <= std::numeric_limits<std::int32_t>::max();
}

// A field of the form LETTER + rest; the rest, or none for another letter.
std::optional<std::string_view> fieldAfter(std::string_view field, char letter) {
    if (field.empty() || field.front() != letter) {
        return std::nullopt;
    }
    return field.substr(1);
}

// The reverse of listText: entries left out at the end stay 0, and the empty text is a list of
// zeros. An empty entry, as in "98." or "98..102", is refused, as are more than N entries. After a
// refusal the array may be partly filled.
template <std::size_t N>
bool readList(std::string_view text, std::array<std::int64_t, N>& values) {
    values.fill(0);
    if (text.empty()) {
        return true;
    }
    const std::vector<std::string_view> parts = split(text, '.');
    if (parts.size() > N) {
        return false;
    }
    for (std::size_t i = 0; i < parts.size(); ++i) {
        if (!readNumber(parts[i], values[i])) {
            return false;
        }
    }
    return true;
}

std::string_view trimmed(std::string_view text) {
    const auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
    while (!text.empty() && blank(text.front())) {
        text.remove_prefix(1);
    }
    while (!text.empty() && blank(text.back())) {
        text.remove_suffix(1);
    }
    return text;
}

// A missing key column gives the same empty result as a missing row.
std::optional<std::size_t> rowOf(const jet::Table& table, std::string_view keyColumn,
                                 std::int32_t serial) {
    const std::optional<std::size_t> key = table.columnIndex(keyColumn);
    return key ? table.findRow(*key, serial) : std::nullopt;
}

// Anything short of a readable true value counts as unavailable: a serial out of bounds, a missing
// row or column, or a cell that toBoolean throws on. The caller therefore gets one answer and no
// standard exception from the conversion.
bool availableRow(const jet::Table& table, std::string_view keyColumn,
                  std::string_view availableColumn, std::int32_t serial) {
    if (serial < 1 || serial > kHighestSerial) {
        return false;
    }
    const std::optional<std::size_t> row = rowOf(table, keyColumn, serial);
    const std::optional<std::size_t> available = table.columnIndex(availableColumn);
    if (!row || !available) {
        return false;
    }
    try {
        return jet::toBoolean(table.rows()[*row][*available]);
    } catch (const std::exception&) {
        return false;
    }
}

// Takes 64-bit values so that a far too large number is reported as typed, before any narrowing.
// The level is looked at first, then the extras in order, and the first one outside its range is
// returned.
std::optional<CodeError> rangeProblem(std::int64_t level,
                                      const std::array<std::int64_t, kExtraCount>& extras) {
    if (level < kMinLevel || level > kMaxLevel) {
        return CodeError{CodeProblem::LevelOutOfRange, level};
    }
    for (const std::int64_t extra : extras) {
        if (extra < kMinExtra || extra > kMaxExtra) {
            return CodeError{CodeProblem::ExtraOutOfRange, extra};
        }
    }
    return std::nullopt;
}

// The example of the form in the messages: a real code, so that it reads.
std::string exampleCode() {
    return encodeBuildCode(Build{39, 12, {98, 102}, {}});
}

}  // namespace

std::string encodeBuildCode(const Build& build) {
    const std::string body = std::string(kVersion) + "-H" + numberText(build.heroSN) + "-L" +
                             numberText(build.level) + "-I" + listText(build.slots) + "-E" +
                             listText(build.extras);
    return body + "-C" + codeCheck(body);
}

// The encoder writes a negative number with a small n while the decoder sees a capital N, so
// without the capitals the two would compute different checks.
std::string codeCheck(std::string_view body) {
    // Over the capitals, as a code is read.
    return checkText(upper(body));
}

std::variant<Build, CodeError> decodeBuildCode(std::string_view text) {
    // The views in fields, and the check and lists taken from them, point into this string, so it
    // has to live until the function returns.
    const std::string code = upper(trimmed(text));
    const std::vector<std::string_view> fields = split(code, '-');
    if (fields.empty() || fields[0].substr(0, 2) != "VX") {
        return CodeError{CodeProblem::NotACode, 0};
    }
    // Tested before the number of fields, so that a "VX2" code laid out differently is reported as
    // an unknown version and not as no code at all.
    if (fields[0] != kVersion) {
        return CodeError{CodeProblem::UnknownVersion, 0};
    }
    if (fields.size() != 6) {
        return CodeError{CodeProblem::NotACode, 0};
    }
    const std::optional<std::string_view> check = fieldAfter(fields[5], 'C');
    if (!check || check->size() != 4) {
        return CodeError{CodeProblem::NotACode, 0};
    }
    // The check covers the text as typed, letters in any case read as capitals.
    const std::string_view body(code.data(),
                                static_cast<std::size_t>(fields[5].data() - 1 - code.data()));
    // The body ends before the hyphen in front of the C field, just as encodeBuildCode computed
    // it. Comparing before the numbers are read makes a mistyped digit a BadCheck, not a
    // misleading range error.
    if (*check != checkText(body)) {
        return CodeError{CodeProblem::BadCheck, 0};
    }
    const std::optional<std::string_view> slotsText = fieldAfter(fields[3], 'I');
    const std::optional<std::string_view> extrasText = fieldAfter(fields[4], 'E');
    std::int64_t hero = 0;
    std::int64_t level = 0;
    std::array<std::int64_t, kSlotCount> slots{};
    std::array<std::int64_t, kExtraCount> extras{};
    // Only the hero and the slots need the 32-bit test here; rangeProblem bounds the level and the
    // extras more tightly below. Both must come before the narrowing copies into Build.
    if (!readField(fields[1], 'H', hero) || !readField(fields[2], 'L', level) || !slotsText ||
        !extrasText || !readList(*slotsText, slots) || !readList(*extrasText, extras) ||
        !fitsInt32(hero) || !std::all_of(slots.begin(), slots.end(), fitsInt32)) {
        return CodeError{CodeProblem::NotACode, 0};
    }
    if (std::optional<CodeError> error = rangeProblem(level, extras)) {
        return *error;
    }
    Build build;
    build.heroSN = static_cast<std::int32_t>(hero);
    build.level = static_cast<std::int32_t>(level);
    std::copy(slots.begin(), slots.end(), build.slots.begin());
    std::copy(extras.begin(), extras.end(), build.extras.begin());
    // One spelling per build: the program's own, letters in either case.
    const std::string canonical = encodeBuildCode(build);
    // Catches spellings that read well and carry a matching check, such as "H039" for "H39", "N0"
    // for "0" or a list ending in ".0". The error carries the proper code so that the message can
    // offer it.
    if (upper(canonical) != code) {
        return CodeError{CodeProblem::NotCanonical, 0, canonical};
    }
    return build;
}

// Applies the decoder's limits to a build already held in 32 bits. The hero and slot serials are
// not examined.
std::optional<CodeError> checkCodeRanges(const Build& build) {
    std::array<std::int64_t, kExtraCount> extras{};
    std::copy(build.extras.begin(), build.extras.end(), extras.begin());
    return rangeProblem(build.level, extras);
}

// Reports the first problem only, the hero before the slots and the slots in order. A hero that
// exists but is not available counts as unknown.
std::optional<CodeError> checkAgainstData(const Build& build, const jet::Table& heroes,
                                          const jet::Table& items) {
    if (!availableRow(heroes, "HeroSN", "Available", build.heroSN)) {
        return CodeError{CodeProblem::UnknownHero, build.heroSN};
    }
    for (const std::int32_t serial : build.slots) {
        if (serial == 0) {
            continue;
        }
        // The row is looked up before the bounds are tested, so serial 150 is ItemOutsideShops
        // when the table has it and UnknownItem when it does not.
        if (!rowOf(items, "ItemSN", serial)) {
            return CodeError{CodeProblem::UnknownItem, serial};
        }
        if (serial < 1 || serial > kHighestSerial) {
            return CodeError{CodeProblem::ItemOutsideShops, serial};
        }
    }
    return std::nullopt;
}

// Returns the source text and its arguments apart, so that a translation can place %1 to %3
// itself. A new CodeProblem needs a case here and in problemTextEnglish, or its message comes out
// empty.
model::FixedText problemMessage(const CodeError& error) {
    const std::string value = std::to_string(error.value);
    const auto text = [](const char* source, std::vector<std::string> arguments = {}) {
        return model::FixedText{"BuildCode", source, std::move(arguments)};
    };
    switch (error.problem) {
        case CodeProblem::NotACode:
            return text(VEXA_TRANSLATE_NOOP("BuildCode", "这不是构建代码(应形如 %1)"),
                        {exampleCode()});
        case CodeProblem::UnknownVersion:
            return text(VEXA_TRANSLATE_NOOP("BuildCode", "构建代码的版本未知,本程序只认识 VX1"));
        case CodeProblem::BadCheck:
            return text(VEXA_TRANSLATE_NOOP("BuildCode", "构建代码的校验不符,可能有字符抄错了"));
        case CodeProblem::LevelOutOfRange:
            return text(VEXA_TRANSLATE_NOOP("BuildCode", "构建代码的等级 %1 不在 %2-%3 之内"),
                        {value, std::to_string(kMinLevel), std::to_string(kMaxLevel)});
        case CodeProblem::ExtraOutOfRange:
            return text(VEXA_TRANSLATE_NOOP("BuildCode", "构建代码的附加值 %1 不在 %2 到 %3 之内"),
                        {value, std::to_string(kMinExtra), std::to_string(kMaxExtra)});
        case CodeProblem::NotCanonical:
            return text(VEXA_TRANSLATE_NOOP("BuildCode", "构建代码的写法不对,这个构建应写作 %1"),
                        {error.canonical});
        case CodeProblem::UnknownHero:
            return text(VEXA_TRANSLATE_NOOP("BuildCode", "数据中没有编号为 %1 的英雄"), {value});
        case CodeProblem::UnknownItem:
            return text(VEXA_TRANSLATE_NOOP("BuildCode", "数据中没有编号为 %1 的物品"), {value});
        case CodeProblem::ItemOutsideShops:
            return text(VEXA_TRANSLATE_NOOP("BuildCode", "物品 %1 不在商店的 1-144 号之内"),
                        {value});
    }
    return {};
}

std::string problemText(const CodeError& error) {
    return model::asWritten(problemMessage(error));
}

// The text must stay on one line: the build code fuzz target aborts on a line feed in it.
std::string problemTextEnglish(const CodeError& error) {
    const std::string value = std::to_string(error.value);
    switch (error.problem) {
        case CodeProblem::NotACode:
            return "not a build code (expected the form " + exampleCode() + ")";
        case CodeProblem::UnknownVersion:
            return "unknown build code version (this program reads VX1)";
        case CodeProblem::BadCheck:
            return "the build code's check does not match: a character is mistyped";
        case CodeProblem::LevelOutOfRange:
            return "level " + value + " is outside " + std::to_string(kMinLevel) + "-" +
                   std::to_string(kMaxLevel);
        case CodeProblem::ExtraOutOfRange:
            return "extra " + value + " is outside " + std::to_string(kMinExtra) + " to " +
                   std::to_string(kMaxExtra);
        case CodeProblem::NotCanonical:
            return "the build code is spelt another way than the program writes it: " +
                   error.canonical;
        case CodeProblem::UnknownHero:
            return "no hero " + value + " in the data";
        case CodeProblem::UnknownItem:
            return "no item " + value + " in the data";
        case CodeProblem::ItemOutsideShops:
            return "item " + value + " is outside the shops' serial numbers 1-144";
    }
    return {};
}

}  // namespace builds
