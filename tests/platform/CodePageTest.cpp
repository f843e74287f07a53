#include "platform/CodePage.h"

#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <utility>

namespace {

using namespace std::string_literals;
using platform::ByteOrder;

struct Pair {
    std::string utf8;
    std::string gbk;
};

TEST(CodePageTest, ConvertsBetweenGbkAndUtf8BothWays) {
    const Pair pairs[] = {
        {"", ""},
        {"Vexa 6.72F\t|", "Vexa 6.72F\t|"},
        {"中文", "\xD6\xD0\xCE\xC4"},
        {"信息保存", "\xD0\xC5\xCF\xA2\xB1\xA3\xB4\xE6"},
        {"【技能】", "\xA1\xBE\xBC\xBC\xC4\xDC\xA1\xBF"},
        {"€", "\x80"},  // the one single-byte extra of code page 936
        {"é·—°", "\xA8\xA6\xA1\xA4\xA1\xAA\xA1\xE3"},
    };
    for (const Pair& p : pairs) {
        EXPECT_EQ(platform::utf8ToGbk(p.utf8), p.gbk) << p.utf8;
        EXPECT_EQ(platform::gbkToUtf8(p.gbk), p.utf8) << p.utf8;
    }
}

TEST(CodePageTest, CharactersGbkCannotHoldBecomeQuestionMarks) {
    const Pair cases[] = {
        {"a한b", "a?b"},
        {"•x", "?x"},
        {"\xF0\x9F\x98\x80!", "?!"},  // one character outside the BMP
        {"a\xFF"s + "b", "a?b"},      // malformed UTF-8, one per byte
        {"\xE4\xB8", "??"},           // truncated at the end
        {"\xC0\xAF"
         "中",
         "??\xD6\xD0"},           // overlong form
        {"\xED\xA0\x80", "???"},  // an encoded surrogate
    };
    for (const Pair& c : cases) {
        EXPECT_EQ(platform::utf8ToGbk(c.utf8), c.gbk);
    }
}

TEST(CodePageTest, InvalidGbkBecomesReplacementCharacters) {
    const Pair cases[] = {
        {"\xEF\xBF\xBD", "\xFF"},
        {"a\xEF\xBF\xBD", "a\xD6"},  // a lead byte cut off at the end
        {"\xEF\xBF\xBD ", "\x81 "},  // a lead byte before an invalid trail byte
        {"\xEF\xBF\xBD"
         "中",
         "\xFF\xD6\xD0"},  // decoding resumes right after the bad byte
    };
    for (const Pair& c : cases) {
        EXPECT_EQ(platform::gbkToUtf8(c.gbk), c.utf8);
    }
}

TEST(CodePageTest, EveryTwoByteGbkInputGivesWellFormedUtf8) {
    for (int first = 0; first < 256; ++first) {
        for (int second = 0; second < 256; ++second) {
            std::string bytes{static_cast<char>(first), static_cast<char>(second)};
            std::string text = platform::gbkToUtf8(bytes);
            ASSERT_FALSE(text.empty());
            ASSERT_EQ(platform::sanitizeUtf8(text), text) << first << " " << second;
        }
    }
}

struct Utf16Case {
    std::string bytes;
    ByteOrder order;
    std::string utf8;
};

TEST(CodePageTest, DecodesUtf16InBothByteOrders) {
    const Utf16Case cases[] = {
        {"", ByteOrder::LittleEndian, ""},
        {"a\0b\0"s, ByteOrder::LittleEndian, "ab"},
        {"\0a\0b"s, ByteOrder::BigEndian, "ab"},
        {"\x2D\x4E\x87\x65", ByteOrder::LittleEndian, "中文"},
        {"\x4E\x2D\x65\x87", ByteOrder::BigEndian, "中文"},
        {"\x3D\xD8\x00\xDE"s, ByteOrder::LittleEndian, "\xF0\x9F\x98\x80"},  // surrogate pair
        {"\xD8\x3D\xDE\x00"s, ByteOrder::BigEndian, "\xF0\x9F\x98\x80"},
        {"\x3D\xD8"
         "a\0"s,
         ByteOrder::LittleEndian,
         "\xEF\xBF\xBD"
         "a"},                                                  // lone high
        {"\x3D\xD8", ByteOrder::LittleEndian, "\xEF\xBF\xBD"},  // high at the end
        {"\x00\xDE"
         "a\0"s,
         ByteOrder::LittleEndian,
         "\xEF\xBF\xBD"
         "a"},                                                // lone low
        {"a\0b"s, ByteOrder::LittleEndian, "a\xEF\xBF\xBD"},  // odd byte count
        {"a", ByteOrder::BigEndian, "\xEF\xBF\xBD"},
    };
    for (const Utf16Case& c : cases) {
        EXPECT_EQ(platform::utf16ToUtf8(c.bytes, c.order), c.utf8);
    }
}

TEST(CodePageTest, SanitizeKeepsWellFormedUtf8AndReplacesTheRest) {
    const Pair cases[] = {
        // {sanitized, input}
        {"中文 ok", "中文 ok"},
        {"\xF0\x9F\x98\x80", "\xF0\x9F\x98\x80"},
        {"\xEF\xBF\xBD\xEF\xBF\xBD", "\xC0\xAF"},
        {"\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD", "\xED\xA0\x80"},
        {"\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD", "\xF4\x90\x80\x80"},
        {"a\xEF\xBF\xBD", "a\x80"},
    };
    for (const Pair& c : cases) {
        EXPECT_EQ(platform::sanitizeUtf8(c.gbk), c.utf8);
    }
}

TEST(CodePageTest, Utf8ToUtf16GivesCodeUnitsOrNothingForMalformedText) {
    const std::pair<std::string, std::u16string> wellFormed[] = {
        {"", u""},
        {"Sëcret密码", u"Sëcret密码"},
        {"\xF0\x9F\x98\x80!", u"\xD83D\xDE00!"},  // beyond U+FFFF: a surrogate pair
        {"\xF4\x8F\xBF\xBF", u"\xDBFF\xDFFF"},    // U+10FFFF, the last code point
    };
    for (const auto& [utf8, units] : wellFormed) {
        EXPECT_EQ(platform::utf8ToUtf16(utf8), units) << utf8;
    }
    const char* malformed[] = {
        "\xFF",              // no lead byte
        "a\x80",             // stray continuation byte
        "\xC1\x81",          // overlong 'A'
        "\xE0\x80\x80",      // overlong NUL
        "\xED\xA0\x80",      // a surrogate
        "\xF4\x90\x80\x80",  // beyond U+10FFFF
        "\xE5\xAF",          // truncated at the end
        "\xE5"
        "a\xAF",  // interrupted
    };
    for (const char* text : malformed) {
        EXPECT_EQ(platform::utf8ToUtf16(text), std::nullopt) << text;
    }
}

}  // namespace
