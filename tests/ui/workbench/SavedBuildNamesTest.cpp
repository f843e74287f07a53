// The rule for the names of saved builds lives in the core without Qt, so that the web
// page shares it; the desktop took its invisible and control characters from Qt's
// character classes, and the rule must keep to them for every character.
#include <QChar>
#include <QString>

#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "model/SavedBuildNames.h"

namespace {

// What the desktop's rule counted as showing nothing, in Qt's terms.
bool invisibleInQt(char32_t c) {
    return QChar::isSpace(c) || QChar::category(c) == QChar::Other_Format || c == 0x034F ||
           c == 0x115F || c == 0x1160 || c == 0x17B4 || c == 0x17B5 ||
           (c >= 0x180B && c <= 0x180F) || c == 0x3164 || (c >= 0xFE00 && c <= 0xFE0F) ||
           c == 0xFFA0 || (c >= 0xE0100 && c <= 0xE01EF);
}

TEST(SavedBuildNames, EveryCharacterIsInvisibleOrAControlAsQtClassesIt) {
    int compared = 0;
    for (char32_t c = 0; c <= 0x10FFFF; ++c) {
        if (c >= 0xD800 && c <= 0xDFFF) {
            continue;  // no character of UTF-8 text
        }
        ASSERT_EQ(builds::isInvisibleCharacter(c), invisibleInQt(c)) << std::hex << "U+" << +c;
        ASSERT_EQ(builds::isControlCharacter(c), QChar::category(c) == QChar::Other_Control)
            << std::hex << "U+" << +c;
        ++compared;
    }
    EXPECT_EQ(compared, 0x110000 - 0x800);
}

TEST(SavedBuildNames, NamesAreCleanedCheckedAndShortenedAsTheDesktopDid) {
    struct Case {
        std::string name, clean;
        std::optional<std::string> problem;
    };
    const std::string last(builds::kLastBuildName);
    const Case cases[] = {
        {"  速攻 \u200B", "速攻", std::nullopt},
        {"\uFEFF\u3000", "", "名称不能为空"},
        {"a\tb", "a\tb", "名称不能含控制字符"},
        {" 上次\u200D的构建 ", "上次\u200D的构建", last + " 是保留的名称"},
        {std::string(101, 'x'), std::string(101, 'x'), "名称最长 100 个字符,这个有 101 个"},
        {"bad\xFF", "bad\xEF\xBF\xBD", std::nullopt},  // as Qt read it: U+FFFD
    };
    for (const Case& c : cases) {
        const std::string clean = builds::cleanBuildName(c.name);
        EXPECT_EQ(clean, c.clean) << c.name;
        const std::optional<model::FixedText> problem = builds::buildNameProblem(clean);
        EXPECT_EQ(problem ? std::optional(model::asWritten(*problem)) : std::nullopt, c.problem)
            << c.name;
    }
    const std::string longName = std::string(99, 'x') + "构建";
    EXPECT_EQ(builds::shownBuildName(longName), std::string(99, 'x') + "构…");
    EXPECT_EQ(builds::shownBuildName("构建"), "构建");
}

}  // namespace
