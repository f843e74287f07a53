/*
 * Checks the content of the export, first as UTF-8 lines from heroInfoLines and then as the GBK
 * bytes from heroInfoFileBytes. The tests change single fields of frostSpeaker() and compare with
 * frostSpeakerLines(), with lines written out in full or with raw bytes. Together they fix the
 * layout of 42 lines, the CR LF endings, the splitting of texts that contain breaks, and the
 * replacement of characters GBK lacks.
 */
#include "export/HeroInfo.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "platform/CodePage.h"
#include "tests/support/HeroFixture.h"

namespace {

using heroinfo::heroInfoFileBytes;
using heroinfo::heroInfoLines;
using test_support::frostSpeaker;
using test_support::frostSpeakerLines;

// Puts CR LF after the last line as well, as the export does. The text is still UTF-8, so callers
// convert it before comparing it with file bytes.
std::string crlfJoined(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines) {
        text += line + "\r\n";
    }
    return text;
}

TEST(HeroInfoTest, WritesTheFortyTwoLinesInGbkWithCrLf) {
    const std::string bytes = heroInfoFileBytes(frostSpeaker());
    ASSERT_EQ(frostSpeakerLines().size(), 42u);
    EXPECT_EQ(heroInfoLines(frostSpeaker()), frostSpeakerLines());
    // The expected side passes through utf8ToGbk, so a mistake in that conversion could appear on
    // both sides and go unnoticed. The byte literals below do not depend on it.
    EXPECT_EQ(bytes, platform::utf8ToGbk(crlfJoined(frostSpeakerLines())));

    // The raw bytes: no byte-order mark, GBK characters, CR LF after the last line.
    EXPECT_TRUE(bytes.starts_with("----------O.R.L.M----------\r\nVEXA\xB0\xE6\xB1\xBE:   Vexa"));
    EXPECT_NE(bytes.find("\r\n\xCB\xAA\xD3\xEF\xD5\xDF\t\tFrostspeaker\r\n"), std::string::npos);
    EXPECT_NE(bytes.find("\r\n\xA1\xBE\xBC\xBC\xC4\xDC\xA1\xBF\r\n"), std::string::npos);
    EXPECT_TRUE(bytes.ends_with("\r\n"));
    EXPECT_FALSE(bytes.ends_with("\r\n\r\n"));
}

TEST(HeroInfoTest, AMeleeHeroShowsRangeZeroAndMeleeProjectileSpeed) {
    auto hero = frostSpeaker();
    hero.detail.stxtAtakRnge2 = "0";
    hero.detail.stxtMislSped = "近战";
    const auto lines = heroInfoLines(hero);
    ASSERT_EQ(lines.size(), 42u);
    EXPECT_EQ(lines[8], "敏捷:18 + 1.85\t\t\t\t|射程:0\t\t\t\t\t\t|白天/夜间视野:1800/800");
    EXPECT_EQ(lines[9], "智力:22 + 2\t\t\t\t|基础攻击间隔:1.70\t|射速:近战");
    const std::string bytes = heroInfoFileBytes(hero);
    EXPECT_NE(bytes.find("|\xC9\xE4\xB3\xCC:0\t"), std::string::npos);
    EXPECT_NE(bytes.find("|\xC9\xE4\xCB\xD9:\xBD\xFC\xD5\xBD\r\n"), std::string::npos);
}

TEST(HeroInfoTest, LineBreaksInsideTextsBecomeLinesOfTheirOwn) {
    struct Case {
        const char* text;
        std::vector<std::string> lines;
    };
    // CR LF counts as one break, and a lone CR or LF as one each. A break at the end leaves an
    // empty line after it, so a text of just CR LF gives two empty lines.
    const Case cases[] = {
        {"first\r\nsecond", {"first", "second"}},
        {"first\rsecond\nthird", {"first", "second", "third"}},
        {"ends with a break\n", {"ends with a break", ""}},
        {"\r\n", {"", ""}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        auto hero = frostSpeaker();
        hero.hero.strHeroSkill2Introduce = c.text;
        auto expected = frostSpeakerLines();
        // The old line is removed first, so index 21 is then the place where the replacements
        // begin. Three parts in place of one line make 42 - 1 + 3 = 44 lines.
        expected.erase(expected.begin() + 21);  // skill 2's description
        expected.insert(expected.begin() + 21, c.lines.begin(), c.lines.end());

        EXPECT_EQ(heroInfoLines(hero), expected);
        const std::string bytes = heroInfoFileBytes(hero);
        EXPECT_EQ(bytes, platform::utf8ToGbk(crlfJoined(expected)));
    }
}

TEST(HeroInfoTest, BreaksInCaptionsAndTitlesSplitTheirLineToo) {
    auto hero = frostSpeaker();
    hero.detail.stxtsigh = "1800\n800";
    hero.hero.strHeroTitlEN = "Frost\r\nspeaker";
    const auto lines = heroInfoLines(hero);
    // Two breaks add two lines to the 42. The title's break moves what follows down by one, so the
    // line with the sight, normally at 8, is found at 9 and its second half at 10.
    ASSERT_EQ(lines.size(), 44u);
    EXPECT_EQ(lines[4], "霜语者\t\tFrost");
    EXPECT_EQ(lines[5], "speaker");
    EXPECT_EQ(lines[9], "敏捷:18 + 1.85\t\t\t\t|射程:600\t\t\t\t\t\t|白天/夜间视野:1800");
    EXPECT_EQ(lines[10], "800");
    // Every CR in the file is followed by LF and every LF preceded by CR.
    const std::string bytes = heroInfoFileBytes(hero);
    // Scanning single bytes works because the second byte of a GBK character is 0x40 or higher and
    // so cannot be CR or LF. A CR at the very end, or an LF at the very start, makes at() throw
    // instead of reading outside the string.
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        if (bytes[i] == '\r') {
            ASSERT_EQ(bytes.at(i + 1), '\n') << i;
        } else if (bytes[i] == '\n') {
            ASSERT_EQ(bytes.at(i - 1), '\r') << i;
        }
    }
}

TEST(HeroInfoTest, CharactersGbkCannotHoldBecomeQuestionMarks) {
    auto hero = frostSpeaker();
    // The Korean syllable and the bullet take three bytes each in UTF-8, yet each becomes a single
    // question mark: replacement goes by character, not by byte.
    hero.hero.strHeroNameEN = "Eilin 한 Winter•ridge";
    hero.pop1no2Caption = "6.73";
    const std::string bytes = heroInfoFileBytes(hero);
    EXPECT_NE(bytes.find("\t\tEilin ? Winter?ridge\r\n"), std::string::npos);
    EXPECT_TRUE(bytes.starts_with("----------O.R.L.M----------\r\nVEXA\xB0\xE6\xB1\xBE:6.73\r\n"));
}

}  // namespace
