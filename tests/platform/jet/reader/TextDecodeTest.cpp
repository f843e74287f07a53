// The decoding of stored Jet 4 text: UTF-16LE, and the compressed form.

#include "platform/jet/reader/TextDecode.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <vector>

namespace {

// Taking unsigned values lets a case mix character literals with numbers above 127; each is
// narrowed to one byte here. An empty list passes a length of zero.
std::string decode(std::initializer_list<unsigned> bytes) {
    std::vector<unsigned char> b(bytes.begin(), bytes.end());
    return reader::jetTextToUtf8(b.data(), b.size());
}

TEST(TextDecode, PlainAndCompressedForms) {
    struct Case {
        const char* label;
        std::string got;
        std::string expected;
    };
    // Units are little-endian: 0x73, 0x51 is U+5173, and the pair D83D, DE00 joins into U+1F600.
    // Half a pair becomes U+FFFD, the bytes EF BF BD. After the marker FF FE each byte is one
    // character until a zero byte switches to two-byte units, and the next zero switches back.
    const Case cases[] = {
        {"empty", decode({}), ""},
        {"UTF-16LE", decode({'A', 0, 'b', 0}), "Ab"},
        {"Chinese", decode({0x73, 0x51, 0xbd, 0x7f}), "关羽"},
        {"surrogate pair", decode({0x3d, 0xd8, 0x00, 0xde}), "\xF0\x9F\x98\x80"},
        {"lone high surrogate", decode({0x3d, 0xd8, 'x', 0}), "\xEF\xBF\xBDx"},
        {"lone low surrogate", decode({0x00, 0xde}), "\xEF\xBF\xBD"},
        {"trailing odd byte dropped", decode({'A', 0, 'B'}), "A"},
        {"compressed Latin-1", decode({0xff, 0xfe, 'a', 0xe4, 'z'}), "a\xC3\xA4z"},
        {"compressed, then two-byte units", decode({0xff, 0xfe, 'a', 0, 0x73, 0x51, 0, 'b'}),
         "a关b"},
        {"compressed marker alone", decode({0xff, 0xfe}), ""},
        {"compressed, cut inside a unit", decode({0xff, 0xfe, 0, 0x73}), ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.got, c.expected) << c.label;
    }
}

}  // namespace
