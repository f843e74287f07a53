// CSV files to tables and back: the types the program reads each column as, suffixes,
// NULL versus empty text, exact numbers, and the errors for bad input.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <tuple>

#include "tests/support/DecimalCommaLocale.h"
#include "tools/vexadata/CsvTable.h"

namespace {

using jet::ColumnType;
using jet::Value;
using vexadata::CsvError;

// Parses the text directly, without a file on disk; "heroes.csv" is the name that the error
// messages carry.
jet4::TableContents heroes(const std::string& text) {
    return vexadata::tableFromCsv(vexadata::parseCsv(text, "heroes.csv"), "heroes.csv", "HeroData",
                                  "HeroSN");
}

// The same for the item table, whose key column is ItemSN.
jet4::TableContents items(const std::string& text) {
    return vexadata::tableFromCsv(vexadata::parseCsv(text, "items.csv"), "items.csv", "ItemData",
                                  "ItemSN");
}

// Repeats a whole string because a character such as 名 takes three bytes in UTF-8, which the fill
// constructor of std::string cannot repeat.
std::string repeat(const std::string& s, int times) {
    std::string out;
    for (int i = 0; i < times; ++i)
        out += s;
    return out;
}

// Returns the message of a CsvError. Another kind of exception passes through and fails the test,
// and "(no error)" matches none of the expected messages, so input wrongly accepted shows up as a
// mismatch.
std::string errorOf(const std::function<void()>& f) {
    try {
        f();
    } catch (const CsvError& e) {
        return e.what();
    }
    return "(no error)";
}

TEST(VexadataCsvTable, ColumnsGetTheTypeTheProgramReadsThemAs) {
    // `header` is the column as written in the CSV, `name` and `type` what the table must make of
    // it. A known column comes back in its own spelling, so "heroname" gives HeroName. A suffix
    // overrides the usual type and lets a column in that the table does not know; it is split off
    // at the last colon, so "a:b:integer" is the column "a:b" of type Integer.
    struct Case {
        const char* table;
        const char* header;
        const char* name;
        ColumnType type;
    } cases[] = {
        {"HeroData", "HeroSN", "HeroSN", ColumnType::Long},
        {"HeroData", "Available", "Available", ColumnType::Boolean},
        {"HeroData", "heroname", "HeroName", ColumnType::Text},  // letter case ignored
        {"HeroData", "HeroStory", "HeroStory", ColumnType::Memo},
        {"HeroData", "initialArmor", "initialArmor", ColumnType::Double},
        {"HeroData", "StrengthGrow", "StrengthGrow", ColumnType::Double},
        {"HeroData", "initialDef", "initialDef", ColumnType::Long},
        {"HeroData", "Skill1Name", "Skill1Name", ColumnType::Text},
        {"HeroData", "Skill2Introduce", "Skill2Introduce", ColumnType::Memo},
        {"HeroData", "Skill3Note", "Skill3Note", ColumnType::Memo},
        {"HeroData", "Skill4Level3", "Skill4Level3", ColumnType::Memo},
        // The optional English texts of the skills.
        {"HeroData", "Skill1NameEn", "Skill1NameEn", ColumnType::Text},
        {"HeroData", "skill2introduceen", "Skill2IntroduceEn", ColumnType::Memo},
        {"HeroData", "Skill3NoteEn", "Skill3NoteEn", ColumnType::Memo},
        {"HeroData", "Skill4Level3En", "Skill4Level3En", ColumnType::Memo},
        {"HeroData", "initialDef:double", "initialDef", ColumnType::Double},
        {"HeroData", "Extra:bool", "Extra", ColumnType::Boolean},
        {"HeroData", "Extra:BYTE", "Extra", ColumnType::Byte},
        {"HeroData", "a:b:integer", "a:b", ColumnType::Integer},
        {"HeroData", "Extra:single", "Extra", ColumnType::Single},
        {"HeroData", "Extra:memo", "Extra", ColumnType::Memo},
        {"ItemData", "ItemSN", "ItemSN", ColumnType::Long},
        {"ItemData", "ItemAvailable", "ItemAvailable", ColumnType::Boolean},
        {"ItemData", "ItenNameCN", "ItenNameCN", ColumnType::Text},
        {"ItemData", "ItemFunction", "ItemFunction", ColumnType::Memo},
        {"ItemData", "ItemBuilt", "ItemBuilt", ColumnType::Memo},
        {"ItemData", "ItemPrice", "ItemPrice", ColumnType::Long},
        {"ItemData", "ItemMPRegainA", "ItemMPRegainA", ColumnType::Double},
        {"ItemData", "ItemSKey:long", "ItemSKey", ColumnType::Long},
    };
    for (const Case& c : cases) {
        const bool hero = std::string(c.table) == "HeroData";
        const std::string key = hero ? "HeroSN" : "ItemSN";
        // A table without its key column is refused, so the key goes in front: "Extra:bool" is
        // tested as "HeroSN,Extra:bool". The key's own case stands alone, since a column given
        // twice is an error.
        const std::string header = std::string(c.header) == key ? key : key + "," + c.header;
        // A header without data rows is a valid table, so the types here come from the header and
        // not from guessing at values.
        const auto t = hero ? heroes(header + "\n") : items(header + "\n");
        // The tested column is last, whether or not the key was put before it.
        const jet::Column& column = t.columns.back();
        EXPECT_EQ(column.name, c.name) << c.header;
        EXPECT_EQ(column.type, c.type) << c.header;
        EXPECT_EQ(t.name, c.table);
    }
    // A Skill4Level4 does not exist: the fourth skill has three levels.
    EXPECT_NE(errorOf([] { heroes("HeroSN,Skill4Level4\n"); }).find("unknown column"),
              std::string::npos);
    // The known column is spelled ItenNameCN, so the more natural spelling has to be refused.
    EXPECT_NE(errorOf([] { items("ItemSN,ItemNameCN\n"); }).find("unknown column \"ItemNameCN\""),
              std::string::npos);
}

TEST(VexadataCsvTable, ValuesByType) {
    // The rows mix the accepted spellings of Yes/No, signs and exponents, and both ends of the
    // Integer range. The third row spans two lines through its quoted line break, so five lines of
    // data make four rows.
    const auto t = heroes(
        "HeroSN,Available,HeroName,HeroStory,initialArmor,Small:byte,Mid:integer,Ratio:single\n"
        "1,true,\"\",\"\",0.1,255,-32768,0.1\n"
        "2,FALSE,,,+1e3,0,32767,-2.5\n"
        "-3,1,\"甲,乙\",\"多行\n故事\",-0,,,\n"
        "4,0,x,y,2.5e-308,,,\n");
    // The checks below index the rows directly, so a wrong count must end the test here.
    ASSERT_EQ(t.rows.size(), 4u);
    // Columns count from 0 in header order: 0 HeroSN, 1 Available, 2 HeroName, 3 HeroStory, 4
    // initialArmor, 5 Small, 6 Mid, 7 Ratio.
    EXPECT_EQ(t.rows[0][0], Value::ofInteger(1));
    EXPECT_EQ(t.rows[0][1], Value::ofBoolean(true));
    EXPECT_EQ(t.rows[1][1], Value::ofBoolean(false));
    EXPECT_EQ(t.rows[2][1], Value::ofBoolean(true));
    EXPECT_EQ(t.rows[3][1], Value::ofBoolean(false));
    // A quoted empty cell is the empty text, a bare empty cell NULL.
    EXPECT_EQ(t.rows[0][2], Value::ofText(""));
    EXPECT_EQ(t.rows[0][3], Value::ofText(""));
    EXPECT_EQ(t.rows[1][2], Value::null());
    EXPECT_EQ(t.rows[1][3], Value::null());
    EXPECT_EQ(t.rows[2][2], Value::ofText("甲,乙"));
    EXPECT_EQ(t.rows[2][3], Value::ofText("多行\n故事"));
    // Keys may be negative.
    EXPECT_EQ(t.rows[2][0], Value::ofInteger(-3));
    // "+1e3" shows that a leading plus and an exponent are accepted.
    EXPECT_EQ(t.rows[1][4], Value::ofReal(1000));
    EXPECT_EQ(t.rows[0][5], Value::ofInteger(255));
    EXPECT_EQ(t.rows[0][6], Value::ofInteger(-32768));
    EXPECT_EQ(t.rows[1][6], Value::ofInteger(32767));
    EXPECT_EQ(t.rows[2][5], Value::null());
    // Negative zero equals zero in a floating-point comparison, so the sign bit is checked by
    // itself.
    EXPECT_TRUE(std::signbit(t.rows[2][4].real));
    // Reals are the very doubles strtod gives.
    for (auto [row, column, text] : {std::tuple{0, 4, "0.1"}, {3, 4, "2.5e-308"}, {0, 7, "0.1"}}) {
        // Column 7 is a Single, yet its 0.1 must be the full double at this stage, not the value
        // rounded to float. 2.5e-308 lies just above the smallest normal double, about 2.2e-308.
        const double got = t.rows[row][column].real;
        const double want = std::strtod(text, nullptr);
        EXPECT_EQ(std::memcmp(&got, &want, sizeof got), 0) << text;
    }
}

TEST(VexadataCsvTable, BadInputNamesFileLineAndColumn) {
    // `message` is the start of the expected error; cases that end in a colon leave the reason
    // open. Several inputs sit just past a limit: 2147483648 is one more than a Long holds, 256
    // one more than a Byte, and 1e39 exceeds the largest float, about 3.4e38. In the UTF-8 case,
    // C3 opens a two-byte character that 28 cannot continue.
    struct Case {
        const char* what;
        std::string text;
        std::string message;
    } cases[] = {
        {"Long out of range", "HeroSN,initialHP\n1,2\n2,2147483648\n",
         "heroes.csv:3: column 2 (initialHP): \"2147483648\" outside the range"},
        {"not a number", "HeroSN,initialHP\n1,12abc\n",
         "heroes.csv:2: column 2 (initialHP): \"12abc\" is not a whole number"},
        {"real in a whole-number column", "HeroSN,initialHP\n1,1.5\n",
         "heroes.csv:2: column 2 (initialHP):"},
        {"too many fields", "HeroSN,StrengthGrow\n1,1,5\n",
         "heroes.csv:2: 3 fields, the header has 2"},
        {"not finite", "HeroSN,StrengthGrow\n1,inf\n",
         "heroes.csv:2: column 2 (StrengthGrow): \"inf\" is not a finite number"},
        {"decimal comma", "HeroSN,StrengthGrow\n1,\"1,5\"\n",
         "heroes.csv:2: column 2 (StrengthGrow):"},
        {"Single overflow", "HeroSN,X:single\n1,1e39\n",
         "heroes.csv:2: column 2 (X): \"1e39\" is too large"},
        {"Byte out of range", "HeroSN,X:byte\n1,256\n", "heroes.csv:2: column 2 (X):"},
        {"bad Yes/No", "HeroSN,Available\n1,yes\n",
         "heroes.csv:2: column 2 (Available): \"yes\" is not a Yes/No value"},
        {"empty Yes/No", "HeroSN,Available\n1,\n",
         "heroes.csv:2: column 2 (Available): a Yes/No value cannot be empty"},
        {"quoted empty number", "HeroSN,initialHP\n1,\"\"\n",
         "heroes.csv:2: column 2 (initialHP): empty text in a number column"},
        {"text over 255", "HeroSN,HeroName\n1," + repeat("名", 256) + "\n",
         "heroes.csv:2: column 2 (HeroName): text of 256 characters, longer than 255"},
        {"unknown column", "HeroSN,Nickname\n",
         "heroes.csv:1: column 2: unknown column \"Nickname\" in HeroData"},
        {"unknown suffix", "HeroSN,X:float\n",
         "heroes.csv:1: column 2: unknown type suffix \"float\""},
        {"duplicate column", "HeroSN,HeroName,heroname\n",
         "heroes.csv:1: column 3: column \"HeroName\" appears twice"},
        {"missing key", "HeroName\n\"a\"\n", "heroes.csv: the key column HeroSN is missing"},
        {"duplicate key", "HeroName,HeroSN\n\"a\",7\n\"b\",8\n\"c\",7\n",
         "heroes.csv:4: column 2 (HeroSN): key 7 repeats the row on line 2"},
        {"NULL key", "HeroSN,HeroName\n,\"a\"\n",
         "heroes.csv:2: column 1 (HeroSN): every row needs a whole-number key"},
        {"empty file", "", "heroes.csv: no header row"},
        {"bad UTF-8", "HeroSN,HeroName\n1,\"\xC3\x28\"\n",
         "heroes.csv:2: column 2 (HeroName): text is not valid UTF-8"},
    };
    for (const Case& c : cases) {
        const std::string got = errorOf([&] { heroes(c.text); });
        // Searching backwards from position 0 can match only at the very start, so the result is 0
        // for a matching prefix and npos otherwise.
        EXPECT_EQ(got.rfind(c.message, 0), 0u) << c.what << ": " << got;
    }
    // 255 characters is the limit, not beyond it; a memo has none.
    const std::string name255 = repeat("名", 255);
    // The limit counts characters, not bytes: 255 times 名 is 765 bytes and still fits. The story
    // has 510 characters.
    EXPECT_NO_THROW(
        heroes("HeroSN,HeroName,HeroStory\n1," + name255 + "," + name255 + name255 + "\n"));
}

TEST(VexadataCsvTable, WrittenBackWithSuffixesOnlyWhereTypesDiffer) {
    // Double for initialDef, which is otherwise Long, and Extra, which HeroData does not know, are
    // the two columns that need a suffix; the other four have their usual types.
    jet::Table table("HeroData", {{"HeroSN", ColumnType::Long},
                                  {"HeroName", ColumnType::Text},
                                  {"initialDef", ColumnType::Double},
                                  {"Extra", ColumnType::Single},
                                  {"Available", ColumnType::Boolean},
                                  {"HeroStory", ColumnType::Memo}});
    // The cast rounds 0.1 to a float, and widening it back gives 0.10000000149011612, the digits
    // expected below.
    table.addRow({Value::ofInteger(1), Value::ofText("say \"hi\", ok"), Value::ofReal(0.1),
                  Value::ofReal(static_cast<float>(0.1)), Value::ofBoolean(true), Value::null()});
    table.addRow({Value::ofInteger(2), Value::ofText(""), Value::null(), Value::ofReal(-2.5),
                  Value::ofBoolean(false), Value::ofText("两行\r\n文字")});
    const std::string csv = vexadata::tableToCsv(table);
    // Reals get up to 17 significant digits, enough to read back the same double, without padding:
    // 0.1 gives 0.10000000000000001 but -2.5 stays short. NULL becomes a bare empty cell and empty
    // text a quoted one, Yes/No becomes 1 or 0, and the CRLF inside the story is kept.
    EXPECT_EQ(csv,
              "HeroSN,HeroName,initialDef:double,Extra:single,Available,HeroStory\n"
              "1,\"say \"\"hi\"\", ok\",0.10000000000000001,0.10000000149011612,1,\n"
              "2,\"\",,-2.5,0,\"两行\r\n文字\"\n");
    // Reading the text again gives the same table.
    const auto back = heroes(csv);
    // Stops before the loop, which indexes both column lists by the count read back.
    ASSERT_EQ(back.columns.size(), table.columns().size());
    for (std::size_t c = 0; c < back.columns.size(); ++c) {
        EXPECT_EQ(back.columns[c].name, table.columns()[c].name);
        EXPECT_EQ(back.columns[c].type, table.columns()[c].type);
    }
    // The Single column also compares equal, because its widened double was written with enough
    // digits.
    EXPECT_EQ(back.rows, table.rows());
}

TEST(VexadataCsvTable, NumbersAreWrittenWithAPointUnderADecimalCommaLocale) {
    jet::Table table("HeroData",
                     {{"HeroSN", ColumnType::Long}, {"initialDef", ColumnType::Double}});
    // Under such a locale the C library would print 1.5 as "1,5", and the comma would split the
    // cell into two fields.
    table.addRow({Value::ofInteger(1), Value::ofReal(1.5)});
    table.addRow({Value::ofInteger(2), Value::ofReal(-0.1)});
    test_support::DecimalCommaLocale german;
    if (!german.active()) {
        GTEST_SKIP() << "the locale de_DE.UTF-8 is not generated on this system";
    }
    // Both values must carry a point, the negative one with its full 17 digits as well.
    EXPECT_EQ(vexadata::tableToCsv(table),
              "HeroSN,initialDef:double\n1,1.5\n2,-0.10000000000000001\n");
}

}  // namespace
