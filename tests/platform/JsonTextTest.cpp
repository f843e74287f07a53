#include "platform/JsonText.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(JsonTextTest, EscapesQuotesBackslashesAndControlCharactersOnly) {
    struct Case {
        std::string in;
        std::string out;
    };
    const Case cases[] = {
        {"", R"("")"},
        {"plain text 123", R"("plain text 123")"},
        {"a\"b", R"("a\"b")"},
        {"\\data\\hsdata.mdb", R"("\\data\\hsdata.mdb")"},
        {"智力\r近卫1\nlast\t.", "\"智力\\r近卫1\\nlast\\t.\""},
        {std::string("\x00\x01\x08\x0c\x1f", 5), R"("\u0000\u0001\u0008\u000c\u001f")"},
        // The first byte above the control characters, and DEL, stay as they are.
        {" \x7f", "\" \x7f\""},
        // UTF-8, of two, three and four bytes, passes through unchanged.
        {"Ä 渡鸦羽饰 😀", "\"Ä 渡鸦羽饰 😀\""},
        {"VX1-H50-L10-I27.44-E-C367A", R"("VX1-H50-L10-I27.44-E-C367A")"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(platform::jsonQuoted(c.in), c.out) << c.in;
    }
}

TEST(JsonTextTest, NumbersStayNumbersExceptTheNonFinite) {
    EXPECT_EQ(platform::jsonNumber("3.69"), "3.69");
    EXPECT_EQ(platform::jsonNumber("-1e-300"), "-1e-300");
    EXPECT_EQ(platform::jsonNumber("inf"), "\"inf\"");
    EXPECT_EQ(platform::jsonNumber("-inf"), "\"-inf\"");
    EXPECT_EQ(platform::jsonNumber("nan"), "\"nan\"");
}

}  // namespace
