/*
 * Checks that lowering and comparing names touch only the letters A to Z, byte by byte, so that
 * UTF-8 text keeps its meaning.
 */
#include "platform/CaseFold.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(CaseFoldTest, OnlyAsciiLettersFold) {
    EXPECT_EQ(platform::asciiLower("HeroData"), "herodata");
    // The characters @ [ ` { stand right beside the letter ranges in ASCII, so a range one too
    // wide would show here.
    EXPECT_EQ(platform::asciiLower("ItemSN_2@[`{"), "itemsn_2@[`{");
    // UTF-8 bytes, Latin-1 letters among them, stay as they are.
    EXPECT_EQ(platform::asciiLower("ÄÖ 关羽 MYConfig"), "ÄÖ 关羽 myconfig");
}

TEST(CaseFoldTest, EqualityIgnoresAsciiCaseOnly) {
    struct Case {
        const char* a;
        const char* b;
        bool equal;
    };
    // The two forms of the accented letter differ only by 0x20 in their second byte, as ASCII
    // cases do, yet must stay unequal.
    const Case cases[] = {
        {"HeroData", "herodata", true},
        {"MyConfig", "MYCONFIG", true},
        {"", "", true},
        {"Hero", "Heroes", false},
        {"Ä", "ä", false},
        {"a", "", false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(platform::equalIgnoringAsciiCase(c.a, c.b), c.equal) << c.a << " / " << c.b;
    }
}

}  // namespace
