// Databases written by our writer read back through the isolated reader exactly:
// every column type, NULL against the empty text, Chinese text, memos stored inline,
// in one long-value row and in a chain of them, and the exact bits of reals.

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>

#include "tests/support/JetFixtures.h"

namespace {

using jet::ColumnType;
using jet::Value;

// Reals are compared through their representation, because == holds between -0.0 and 0.0 and would
// let a lost sign pass. Copying with memcpy keeps within the aliasing rules, which a pointer cast
// would break.
std::uint64_t bitsOf(double d) {
    std::uint64_t b = 0;
    std::memcpy(&b, &d, sizeof b);
    return b;
}

// A count of zero or less gives an empty string. The size of the result counts UTF-8 bytes, so 600
// copies of a text of three Chinese characters make 1,800 characters but 5,400 bytes.
std::string repeat(const std::string& s, int times) {
    std::string out;
    for (int i = 0; i < times; ++i) {
        out += s;
    }
    return out;
}

// The order matters: each row of the first test lists its values in this order, and its loops use
// one index for the column, the expected value and the value read.
const std::vector<jet::Column> kAllTypes = {
    {"ID", ColumnType::Long},        {"Flag", ColumnType::Boolean}, {"Small", ColumnType::Byte},
    {"Medium", ColumnType::Integer}, {"Ratio", ColumnType::Single}, {"Score", ColumnType::Double},
    {"Name", ColumnType::Text},      {"Notes", ColumnType::Memo},
};

TEST(RoundTrip, EveryColumnTypeAndValueComesBackExactly) {
    // The rows hold the limits of the integer columns: 0 and 255 for Byte, -32768 and 32767 for
    // Integer, and both ends of the 32-bit range for Long. Values for the Single column start as
    // floats or are exact in one, as 3.0 is; a plain 0.1 would be rounded in four bytes and fail
    // the bit comparison. The third row is null in all but ID and Flag, and the fourth has empty
    // texts, so the two states must stay distinct.
    const std::vector<std::vector<Value>> rows = {
        {Value::ofInteger(1), Value::ofBoolean(true), Value::ofInteger(0), Value::ofInteger(-32768),
         Value::ofReal(static_cast<double>(1.3f)), Value::ofReal(0.1), Value::ofText("Short Sword"),
         Value::ofText("A plain memo")},
        {Value::ofInteger(-2147483648LL), Value::ofBoolean(false), Value::ofInteger(255),
         Value::ofInteger(32767),
         Value::ofReal(static_cast<double>(std::numeric_limits<float>::max())),
         Value::ofReal(0.1 + 0.2), Value::ofText("青龍偃月刀"),
         Value::ofText("中文备注：关羽的武器。")},
        {Value::ofInteger(2147483647), Value::ofBoolean(true), Value::null(), Value::null(),
         Value::null(), Value::null(), Value::null(), Value::null()},
        {Value::ofInteger(4), Value::ofBoolean(false), Value::ofInteger(7), Value::ofInteger(-1),
         Value::ofReal(-0.0), Value::ofReal(-0.0), Value::ofText(""), Value::ofText("")},
        {Value::ofInteger(5), Value::ofBoolean(true), Value::ofInteger(1), Value::ofInteger(2),
         Value::ofReal(static_cast<double>(std::numeric_limits<float>::denorm_min())),
         Value::ofReal(std::numeric_limits<double>::denorm_min()), Value::ofText("x"),
         Value::ofText("y")},
        {Value::ofInteger(6), Value::ofBoolean(false), Value::ofInteger(1), Value::ofInteger(2),
         Value::ofReal(static_cast<double>(-1e30f)), Value::ofReal(1234.5678901234567),
         Value::ofText("z"), Value::ofText("w")},
        {Value::ofInteger(7), Value::ofBoolean(false), Value::ofInteger(1), Value::ofInteger(2),
         Value::ofReal(3.0), Value::ofReal(std::numeric_limits<double>::max()), Value::ofText("z"),
         Value::ofText("w")},
    };
    test_support::TempDir dir;
    const jet::Database db = test_support::openBytes(
        dir, test_support::build({{"Things", kAllTypes, rows}}), test_support::options());
    ASSERT_EQ(db.tables.size(), 1u);
    // The table was written as "Things", so this lookup also checks that names match regardless of
    // case.
    const jet::Table* t = db.table("things");
    ASSERT_NE(t, nullptr);
    // The column and row counts are asserted before the loops, which would otherwise index past
    // the end of a shorter result.
    ASSERT_EQ(t->columns().size(), kAllTypes.size());
    for (std::size_t c = 0; c < kAllTypes.size(); ++c) {
        EXPECT_EQ(t->columns()[c].name, kAllTypes[c].name);
        EXPECT_EQ(t->columns()[c].type, kAllTypes[c].type) << kAllTypes[c].name;
    }
    ASSERT_EQ(t->rows().size(), rows.size());
    for (std::size_t r = 0; r < rows.size(); ++r) {
        for (std::size_t c = 0; c < kAllTypes.size(); ++c) {
            const Value& got = t->rows()[r][c];
            const Value& want = rows[r][c];
            // The kind comes first and stops the test on a mismatch, since the field read next
            // depends on it. This is also where a null that came back as empty text would show.
            ASSERT_EQ(got.kind, want.kind) << "row " << r << " column " << c;
            if (want.kind == Value::Kind::Real) {
                EXPECT_EQ(bitsOf(got.real), bitsOf(want.real)) << "row " << r << " column " << c;
            } else {
                EXPECT_EQ(got, want) << "row " << r << " column " << c;
            }
        }
    }
}

TEST(RoundTrip, MemosOfEveryStorageFormAndLength) {
    // Inline in the row, one long-value row, and a chain across several pages; Chinese
    // text that is stored two bytes per character, and a plain ASCII one.
    const std::vector<std::string> memos = {
        "短",
        repeat("长文本", 600),          // 3,600 bytes: one long-value row
        repeat("三国演义", 2500),       // 20,000 bytes: a chain over five pages
        repeat("Lorem ipsum. ", 3000),  // 78,000 bytes of ASCII
        std::string(),
    };
    // A column after the memo: reading a memo's pages must leave the row's page alone.
    std::vector<std::vector<Value>> rows;
    // The row's index goes into both the ID and the last text, so a value taken from another row
    // cannot match.
    for (std::size_t i = 0; i < memos.size(); ++i) {
        rows.push_back({Value::ofInteger(static_cast<std::int64_t>(i)), Value::ofText(memos[i]),
                        Value::ofText("after " + std::to_string(i))});
    }
    test_support::TempDir dir;
    const jet::Database db = test_support::openBytes(
        dir,
        test_support::build(
            {{"Lore",
              {{"ID", ColumnType::Long}, {"Body", ColumnType::Memo}, {"After", ColumnType::Text}},
              rows}}),
        test_support::options());
    const jet::Table* t = db.table("Lore");
    ASSERT_NE(t, nullptr);
    ASSERT_EQ(t->rows().size(), memos.size());
    for (std::size_t i = 0; i < memos.size(); ++i) {
        const Value& got = t->rows()[i][1];
        ASSERT_EQ(got.kind, Value::Kind::Text) << "memo " << i;
        // The sizes are compared on their own line because the check below reports only true or
        // false. Comparing the strings with EXPECT_EQ would print both in full on a failure, up to
        // 39,000 characters each.
        EXPECT_EQ(got.text.size(), memos[i].size()) << "memo " << i;
        EXPECT_TRUE(got.text == memos[i]) << "memo " << i;
        EXPECT_EQ(t->rows()[i][2], Value::ofText("after " + std::to_string(i)));
    }
}

TEST(RoundTrip, SeveralTablesAndTheTableList) {
    // The last table has a column but no rows, so an empty table must still be listed and found.
    const std::vector<jet4::TableContents> tables = {
        {"HeroData",
         {{"HeroSN", ColumnType::Long}},
         {{Value::ofInteger(1)}, {Value::ofInteger(2)}}},
        {"ItemData", {{"ItemSN", ColumnType::Long}}, {{Value::ofInteger(3)}}},
        {"Extra", {{"N", ColumnType::Byte}}, {}},
    };
    test_support::TempDir dir;
    const auto file = test_support::build(tables);

    const jet::Database all = test_support::openBytes(dir, file, test_support::options());
    ASSERT_EQ(all.tables.size(), 3u);
    ASSERT_NE(all.table("EXTRA"), nullptr);
    EXPECT_TRUE(all.table("Extra")->rows().empty());
    EXPECT_EQ(all.table("MSysObjects"), nullptr);  // system tables are not user data

    auto only = test_support::options();
    // The filter differs in case from the stored name and also asks for a table that the file
    // lacks. The first must still match, and the second must be passed over without an error.
    only.tables = {"itemdata", "NoSuchTable"};
    const jet::Database some = test_support::openBytes(dir, file, only);
    ASSERT_EQ(some.tables.size(), 1u);
    // The name keeps the spelling stored in the file, not the one given in the filter.
    EXPECT_EQ(some.tables[0].name(), "ItemData");
    EXPECT_EQ(some.table("NoSuchTable"), nullptr);
    EXPECT_EQ(some.table("HeroData"), nullptr);
}

TEST(RoundTrip, PasswordProtectedFilesOpenOnlyWithTheirPassword) {
    const std::vector<jet4::TableContents> tables = {
        {"T", {{"ID", ColumnType::Long}}, {{Value::ofInteger(11)}}}};
    test_support::TempDir dir;
    // Both files hold the same table and differ only in the password given to the writer, so a
    // difference in opening them comes from the password alone.
    const auto locked = test_support::build(tables, "quorbinake");
    const auto open = test_support::build(tables);

    const jet::Database db =
        test_support::openBytes(dir, locked, test_support::options("quorbinake"));
    EXPECT_EQ(db.table("T")->rows()[0][0], Value::ofInteger(11));
    // The wrong settings are an empty one, one that differs only in the case of its first letter,
    // one that lacks the last letter, and an unrelated word. The comparison must therefore be
    // exact in case and length.
    for (const char* wrong : {"", "Quorbinake", "quorbinak", "password"}) {
        try {
            test_support::openBytes(dir, locked, test_support::options(wrong));
            // This is reached only if opening succeeded. An exception of another type is not
            // caught here and fails the test as well.
            ADD_FAILURE() << "opened with " << wrong;
        } catch (const jet::OpenError& e) {
            // The message has to name the password as the cause, yet must not reveal the right
            // one.
            EXPECT_NE(std::string(e.what()).find("password"), std::string::npos) << e.what();
            EXPECT_EQ(std::string(e.what()).find("quorbinake"), std::string::npos);
        }
    }
    // Without a password, any setting opens the file.
    for (const char* setting : {"", "quorbinake", "anything"}) {
        EXPECT_EQ(test_support::openBytes(dir, open, test_support::options(setting)).tables.size(),
                  1u)
            << setting;
    }
}

}  // namespace
