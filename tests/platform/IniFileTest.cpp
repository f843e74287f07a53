/*
 * Checks how settings text is parsed, looked up and loaded from disk. Most lookups pass a default
 * that differs from the expected value, so a missing key can be told from an empty one. Text
 * parsed from memory covers the syntax and the length limit, while files in a temporary folder
 * cover the encodings and failed loads.
 */
#include "platform/IniFile.h"

#include <gtest/gtest.h>
#include <string>

#include "tests/support/TempDir.h"

namespace {

using namespace std::string_literals;
using platform::IniFile;
using test_support::TempDir;
using test_support::writeBytes;

// One text holds all the odd lines, so each rule is also tested amid the others.
TEST(IniFileTest, FollowsTheProfileFileRules) {
    const IniFile ini = IniFile::parse(
        "; settings\r\n"
        "Orphan=before any section\r\n"
        "  [ MyConfig ]  \r\n"
        "Title   =   Hero Lab  \r\n"
        "\tVEXAVERSION\t=\t6.73\r\n"
        ";StatusBar1=commented out\r\n"
        "StatusBar1 = first\r\n"
        "statusbar1 = second\r\n"
        "no equals sign here\r\n"
        "Empty=\r\n"
        "Formula = a=b=c\r\n"
        "Quoted = \"  spaced  \"\r\n"
        "Single='x'\r\n"
        "HalfQuoted=\"x\r\n"
        "=no key\r\n"
        "[Other]\r\n"
        "Title=other section\r\n"
        "[myconfig]\r\n"
        "Shop12Name=only in the second MyConfig\r\n");
    struct Case {
        const char* section;
        const char* key;
        const char* value;
    };
    // The first match wins for keys and for sections: StatusBar1 gives "first", and the second
    // [myconfig] is never consulted, so Shop12Name gives the default. A value starts after the
    // first equals sign, which keeps "a=b=c" whole. A matching pair of quotes is removed and the
    // spaces inside it stay, but a lone quote is kept.
    const Case cases[] = {
        {"MyConfig", "Title", "Hero Lab"},
        {"myconfig", "TITLE", "Hero Lab"},
        {"MYCONFIG", "VexaVersion", "6.73"},
        {"MyConfig", "StatusBar1", "first"},
        {"MyConfig", "Empty", ""},
        {"MyConfig", "Formula", "a=b=c"},
        {"MyConfig", "Quoted", "  spaced  "},
        {"MyConfig", "Single", "x"},
        {"MyConfig", "HalfQuoted", "\"x"},
        {"Other", "title", "other section"},
        {"MyConfig", "Orphan", "default"},
        {"MyConfig", "no equals sign here", "default"},
        {"MyConfig", "Shop12Name", "default"},
        {"MyConfig", "Missing", "default"},
        {"Nowhere", "Title", "default"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ini.readString(c.section, c.key, "default"), c.value)
            << c.section << "/" << c.key;
    }
}

TEST(IniFileTest, ReturnsAtMost2047CharactersOfAValue) {
    const std::string longValue(3000, 'x');
    // Wide needs 2046 + 2 = 2048 places, one too many, so its last character is dropped whole.
    const IniFile ini =
        IniFile::parse("[S]\nLong=" + longValue + "\nExact=" + std::string(2047, 'y') +
                       "\nWide=" + std::string(2046, 'z') + "\xF0\x9F\x98\x80" + "\nCjk=" + [] {
                           std::string s;
                           for (int i = 0; i < 2100; ++i) {
                               s += "中";
                           }
                           return s;
                       }());
    EXPECT_EQ(ini.readString("S", "Long", ""), longValue.substr(0, 2047));
    EXPECT_EQ(ini.readString("S", "Exact", ""), std::string(2047, 'y'));
    // A character outside the BMP takes two of the 2047 places and is never cut in half.
    EXPECT_EQ(ini.readString("S", "Wide", ""), std::string(2046, 'z'));
    const std::string cjk = ini.readString("S", "Cjk", "");
    // The limit counts characters and not bytes: 2047 of the 2100 remain, at three bytes each.
    EXPECT_EQ(cjk.size(), 2047u * 3);
    EXPECT_EQ(cjk.substr(0, 3), "中");
}

TEST(IniFileTest, LoadsEachEncodingFromDisk) {
    TempDir dir;
    struct Case {
        const char* name;
        std::string bytes;
    };
    // The file without a mark is read as GBK, the others by their mark. The s suffix keeps the
    // zero bytes inside the UTF-16 texts, which would otherwise end at the first one.
    const Case cases[] = {
        {"gbk.ini", "[MyConfig]\r\nTitle=\xD6\xD0\xCE\xC4\r\n"},
        {"utf8.ini", "\xEF\xBB\xBF[MyConfig]\nTitle=中文\n"},
        {"utf16le.ini",
         "\xFF\xFE[\0M\0y\0C\0o\0n\0f\0i\0g\0]\0\r\0\n\0T\0i\0t\0l\0e\0=\0\x2D\x4E\x87\x65"s},
        {"utf16be.ini",
         "\xFE\xFF\0[\0m\0y\0c\0o\0n\0f\0i\0g\0]\0\n\0t\0i\0t\0l\0e\0 \0=\0 \x4E\x2D\x65\x87"s},
    };
    for (const Case& c : cases) {
        writeBytes(dir / c.name, c.bytes);
        EXPECT_EQ(IniFile::load(dir / c.name).readString("MyConfig", "Title", "none"), "中文")
            << c.name;
    }
}

TEST(IniFileTest, AMissingOrUnreadableFileGivesTheDefaults) {
    TempDir dir;
    EXPECT_EQ(IniFile::load(dir / "Config.ini").readString("MyConfig", "Title", "VEXA"), "VEXA");
    // The path is a folder here, which must give the default just as a missing file does.
    EXPECT_EQ(IniFile::load(dir.path()).readString("MyConfig", "Title", "VEXA"), "VEXA");
}

}  // namespace
