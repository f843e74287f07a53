// Files from our writer, read back by independent readers (mdb-reader from npm and
// libmdb's mdb-export / mdb-schema) and compared value by value.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "ExternalReaders.h"
#include "tests/support/ShellCommand.h"

namespace {

using jet::ColumnType;
using jet::Value;
using namespace test_support;

// Counts copies, not bytes or characters. "长文本" repeated 679 times is 2037 characters, which is
// 4074 bytes in UTF-16.
std::string repeat(const std::string& s, std::size_t times) {
    std::string out;
    for (std::size_t i = 0; i < times; ++i)
        out += s;
    return out;
}

// Every column type, with extremes, NULLs, empty texts, Chinese text and memos in all
// three storage forms: inline (up to 64 bytes), one long-value row (up to 4076 bytes),
// and a chain of rows across pages (the last one an exact multiple of a chunk).
jet4::TableContents allTypesTable() {
    jet4::TableContents t{"Gear",
                          {{"ID", ColumnType::Long},
                           {"Small", ColumnType::Byte},
                           {"Medium", ColumnType::Integer},
                           {"Weight", ColumnType::Single},
                           {"Power", ColumnType::Double},
                           {"Active", ColumnType::Boolean},
                           {"Name", ColumnType::Text},
                           {"Notes", ColumnType::Memo}},
                          {}};
    // The argument order must match the column list above. The Boolean is a plain bool because the
    // writer refuses NULL in that column type.
    auto add = [&t](std::int64_t id, Value b, Value i, Value s, Value d, bool yes, Value text,
                    Value memo) {
        t.rows.push_back({Value::ofInteger(id), b, i, s, d, Value::ofBoolean(yes), text, memo});
    };
    const Value null = Value::null();
    // Lowest Long and Integer. 0.1 has no exact binary form, so the Single and the Double hold
    // different values for the same input.
    add(-2147483648, Value::ofInteger(0), Value::ofInteger(-32768), Value::ofReal(0.1),
        Value::ofReal(0.1), true, Value::ofText("Short Sword"), Value::ofText("A plain memo"));
    // Highest Long, Byte and Integer, a Single near its negative limit, and a Text of the full 255
    // characters. The memo of 32 characters takes 64 bytes, the most that stays inline.
    add(2147483647, Value::ofInteger(255), Value::ofInteger(32767), Value::ofReal(-3.4e38),
        Value::ofReal(1e300), false, Value::ofText(repeat("龍", 255)),
        Value::ofText(repeat("注", 32)));
    // NULL in each column that accepts it.
    add(3, null, null, null, null, true, null, null);
    // Empty texts must come back as empty and not as NULL, and -0.0 must keep its sign.
    add(4, Value::ofInteger(7), Value::ofInteger(0), Value::ofReal(0), Value::ofReal(-0.0), false,
        Value::ofText(""), Value::ofText(""));
    // 5e-324 is the smallest positive double. The comma, quotes and line break in the name put the
    // CSV quoting of mdb-export to the test, and 33 characters make 66 bytes, the first size past
    // inline.
    add(5, null, null, Value::ofReal(1.0 / 3), Value::ofReal(5e-324), true,
        Value::ofText("a,\"b\"\nc"), Value::ofText(repeat("注", 33)));
    // Integers given to real columns. 16777217 is 2^24 + 1, which a Single cannot hold, so it
    // reads back as 16777216; -9007199254740992 is -2^53, which a Double holds exactly.
    add(6, null, null, Value::ofInteger(16777217), Value::ofInteger(-9007199254740992), false,
        Value::ofText("x"), Value::ofText(repeat("长文本", 679)));  // 4074 bytes
    // 4078 bytes, just over the 4076 that one long-value row can take, so this memo needs a chain.
    add(7, null, null, null, Value::ofReal(2.5), true, null, Value::ofText(repeat("长", 2039)));
    // 8144 bytes, which is exactly two chunks of 4072, so the chain must end without an empty
    // extra row.
    add(8, null, null, null, Value::ofReal(-7.25), false, null, Value::ofText(repeat("页", 4072)));
    // 10000 characters or 20000 bytes, which needs five chunks.
    add(9, null, null, null, null, true, null, Value::ofText(repeat("三国演义", 2500)));
    return t;
}

// What a reader should give for a value we wrote: numbers as the stored double (a Single
// rounded to single precision), everything else unchanged.
Value expectedValue(ColumnType type, const Value& written) {
    if (written.isNull())
        return written;
    switch (type) {
        case ColumnType::Single:
            // The cast to float does the rounding that storage as a Single does; the result is
            // then widened to double again, as the reader reports it.
            return Value::ofReal(static_cast<float>(written.kind == Value::Kind::Real
                                                        ? written.real
                                                        : static_cast<double>(written.integer)));
        case ColumnType::Byte:
        case ColumnType::Integer:
        case ColumnType::Long:
        case ColumnType::Double:
            // Integers turn into Real values because the reader's output has no integer kind.
            // Without this, sameBits would reject them on kind alone.
            return Value::ofReal(written.kind == Value::Kind::Real
                                     ? written.real
                                     : static_cast<double>(written.integer));
        default:
            return written;
    }
}

// Plain == treats 0.0 and -0.0 as equal, so the sign is compared as well. A NaN would not match
// even itself.
bool sameBits(const Value& a, const Value& b) {
    if (a.kind != b.kind)
        return false;
    if (a.kind == Value::Kind::Real)
        return std::signbit(a.real) == std::signbit(b.real) && a.real == b.real;
    return a == b;
}

// An ASSERT in here ends only this helper, so the calling test goes on to its next check. The
// asserts on counts come before the loops because the loops index both sides by the written
// table's sizes.
void expectSameAsMdbReader(const ReadFile& file, const jet4::TableContents& tableContents) {
    const ReadTable* table = file.table(tableContents.name);
    ASSERT_NE(table, nullptr) << tableContents.name;
    // Checks the count the reader reports, while the later assert checks the rows it actually
    // lists.
    EXPECT_EQ(table->rowCount, tableContents.rows.size());
    ASSERT_EQ(table->columns.size(), tableContents.columns.size());
    // Only the names are compared here; the column types are checked through mdb-schema in a test
    // below.
    for (std::size_t c = 0; c < tableContents.columns.size(); ++c) {
        EXPECT_EQ(table->columns[c].name, tableContents.columns[c].name);
    }
    ASSERT_EQ(table->rows.size(), tableContents.rows.size());
    for (std::size_t r = 0; r < tableContents.rows.size(); ++r) {
        for (std::size_t c = 0; c < tableContents.columns.size(); ++c) {
            const Value want =
                expectedValue(tableContents.columns[c].type, tableContents.rows[r][c]);
            const Value& got = table->rows[r][c];
            // The text is cut to 40 bytes so that a failing memo of thousands of characters does
            // not flood the log.
            EXPECT_TRUE(sameBits(want, got))
                << tableContents.name << " row " << r + 1 << " column "
                << tableContents.columns[c].name << ": kind " << static_cast<int>(got.kind)
                << " real " << got.real << " text " << got.text.substr(0, 40);
        }
    }
}

// mdb-export prints numbers as text with 16 (Double) or about 8 (Single) digits, so
// reals are compared within those precisions; NULL and "" both print as nothing.
void expectSameAsMdbExport(const std::string& path, const jet4::TableContents& tableContents) {
    const auto rows = readWithMdbExport(path, tableContents.name);
    // One more than the rows written, because the first record is the header. Data row r is
    // therefore rows[r + 1].
    ASSERT_EQ(rows.size(), tableContents.rows.size() + 1) << tableContents.name;
    for (std::size_t c = 0; c < tableContents.columns.size(); ++c)
        EXPECT_EQ(rows[0][c], tableContents.columns[c].name);
    for (std::size_t r = 0; r < tableContents.rows.size(); ++r) {
        ASSERT_EQ(rows[r + 1].size(), tableContents.columns.size());
        for (std::size_t c = 0; c < tableContents.columns.size(); ++c) {
            const Value& v = tableContents.rows[r][c];
            const std::string& got = rows[r + 1][c];
            const std::string where = tableContents.name + " row " + std::to_string(r + 1) +
                                      " column " + tableContents.columns[c].name;
            switch (tableContents.columns[c].type) {
                case ColumnType::Boolean:
                    EXPECT_EQ(got, v.boolean ? "1" : "0") << where;
                    break;
                case ColumnType::Byte:
                case ColumnType::Integer:
                case ColumnType::Long:
                    EXPECT_EQ(got, v.isNull() ? "" : std::to_string(v.integer)) << where;
                    break;
                case ColumnType::Single:
                case ColumnType::Double: {
                    if (v.isNull()) {
                        EXPECT_EQ(got, "") << where;
                        break;
                    }
                    // Goes through expectedValue so that a Single is compared with its rounded
                    // value, not with the double that was passed in.
                    const double want = expectedValue(tableContents.columns[c].type, v).real;
                    // The tolerance is relative to the wanted value: a Single of -7.25 may be off
                    // by about 7e-7. For a wanted zero it is zero, so the printed number must then
                    // be exactly zero.
                    const double tolerance =
                        tableContents.columns[c].type == ColumnType::Single ? 1e-7 : 1e-15;
                    EXPECT_NEAR(std::strtod(got.c_str(), nullptr), want,
                                std::fabs(want) * tolerance)
                        << where << ": " << got;
                    break;
                }
                case ColumnType::Text:
                case ColumnType::Memo:
                    EXPECT_EQ(got, v.isNull() ? "" : v.text) << where;
                    break;
            }
        }
    }
}

// Steps through the file a page of 4096 bytes at a time and counts the pages that start with 0x01
// and carry "LVAL" at offset 4. A page counts once, however many values it holds. The loop
// condition keeps the eight bytes examined inside the file.
std::size_t longValuePageCount(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::size_t count = 0;
    for (std::size_t at = 0; at + 8 <= bytes.size(); at += 4096) {
        if (bytes[at] == 0x01 && bytes.compare(at + 4, 4, "LVAL") == 0)
            ++count;
    }
    return count;
}

// Gives each test a folder of its own and removes it with its contents afterwards, also when the
// test fails or is skipped.
class WriterReadBack : public ::testing::Test {
  protected:
    void SetUp() override { dir_ = makeTempDir(); }
    void TearDown() override { std::filesystem::remove_all(dir_); }
    // The file name is fixed, so a second call in the same test replaces the first file. Tests
    // that need files side by side call writeFile with their own names.
    std::string write(const std::vector<jet4::TableContents>& tables,
                      jet4::WriteOptions options = {}) {
        return writeFile(dir_, "t.mdb", tables, options);
    }
    // Turns the optional into a plain string, so that the macro below needs only one empty()
    // check.
    static std::string script() {
        auto s = mdbReaderScript();
        if (!s)
            return {};
        return *s;
    }
    std::string dir_;
};

// Has to be a macro: GTEST_SKIP returns from the function it stands in, so in a helper it would
// not end the test. It also declares mdbReader, which the test body uses later, so it can appear
// only once in a scope.
#define REQUIRE_MDB_READER()                                        \
    const std::string mdbReader = script();                         \
    if (mdbReader.empty())                                          \
    GTEST_SKIP() << "node or the mdb-reader package is not set up " \
                    "(VEXA_MDB_READER_SCRIPT)"
#define REQUIRE_MDBTOOLS()          \
    if (!haveProgram("mdb-export")) \
    GTEST_SKIP() << "mdbtools (mdb-export) is not installed"

TEST_F(WriterReadBack, EveryTypeReadsBackExactlyThroughMdbReader) {
    REQUIRE_MDB_READER();
    const auto gear = allTypesTable();
    // A table without rows checks that its definition can be read when there is no data.
    const jet4::TableContents empty{
        "Nothing", {{"X", ColumnType::Long}, {"Y", ColumnType::Memo}}, {}};
    // These characters lie above U+FFFF, so each takes two UTF-16 units that must stay together.
    const jet4::TableContents rare{
        "Rare", {{"Text", ColumnType::Text}}, {{Value::ofText("𠀀 and 😀")}}};
    const std::string path = write({gear, empty, rare});
    const ReadFile file = readWithMdbReader(mdbReader, path);
    ASSERT_EQ(file.tables.size(), 3u);
    expectSameAsMdbReader(file, gear);
    expectSameAsMdbReader(file, empty);
    expectSameAsMdbReader(file, rare);  // characters beyond the basic plane: mdb-reader only
}

TEST_F(WriterReadBack, EveryTypeReadsBackThroughMdbExport) {
    REQUIRE_MDBTOOLS();
    const auto gear = allTypesTable();
    const jet4::TableContents empty{"Nothing", {{"X", ColumnType::Long}}, {}};
    const std::string path = write({gear, empty});
    // The whole output is compared, so an extra table in the listing, such as a system table,
    // would fail the test too.
    EXPECT_EQ(runShellCommand("mdb-tables -1 '" + path + "'").out, "Gear\nNothing\n");
    expectSameAsMdbExport(path, gear);
    expectSameAsMdbExport(path, empty);
    const std::string schema = runShellCommand("mdb-schema '" + path + "'").out;
    // Each fragment is searched for on its own, so neither the order of the columns nor the rest
    // of the schema text matters.
    for (const char* line :
         {"[ID]\t\t\tLong Integer", "[Small]\t\t\tByte", "[Medium]\t\t\tInteger",
          "[Weight]\t\t\tSingle", "[Power]\t\t\tDouble", "[Active]\t\t\tBoolean NOT NULL",
          "[Name]\t\t\tText (255)", "[Notes]\t\t\tMemo/Hyperlink"}) {
        EXPECT_NE(schema.find(line), std::string::npos) << line << "\n" << schema;
    }
}

TEST_F(WriterReadBack, MemosTakeTheStorageFormTheirSizeCalls) {
    REQUIRE_MDB_READER();
    // The sizes sit on both sides of each limit. 32 characters are 64 bytes and stay inline, while
    // 33 need a page; 2038 are 4076 bytes and fill one row, while 2039 start a chain. In a chain
    // each page takes 4072 bytes, so 4072 characters (8144 bytes) need two pages and 10000
    // characters (20000 bytes) need five.
    struct Case {
        std::size_t characters;  // each character is 2 bytes of UTF-16
        std::size_t longValuePages;
    } cases[] = {{32, 0}, {33, 1}, {2038, 1}, {2039, 2}, {4072, 2}, {10000, 5}};
    for (const Case& c : cases) {
        const jet4::TableContents t{
            "M", {{"Body", ColumnType::Memo}}, {{Value::ofText(repeat("文", c.characters))}}};
        const std::string path =
            writeFile(dir_, "m" + std::to_string(c.characters) + ".mdb", {t}, {});
        EXPECT_EQ(longValuePageCount(path), c.longValuePages) << c.characters << " characters";
        expectSameAsMdbReader(readWithMdbReader(mdbReader, path), t);
    }
}

TEST_F(WriterReadBack, DatabasePasswordIsWhatMdbReaderDecodes) {
    REQUIRE_MDB_READER();
    const jet4::TableContents t{"T", {{"X", ColumnType::Long}}, {{Value::ofInteger(1)}}};
    // Covers no password, plain ASCII, a mix with characters outside ASCII, and the full 20
    // characters the field can hold.
    const std::optional<std::string> passwords[] = {std::nullopt, "quorbinake", "Sëcret密码",
                                                    "12345678901234567890"};
    for (const auto& password : passwords) {
        // The stored password is masked with the whole day number, so several dates are tried.
        // 73050.99 would give the wrong mask if the day were rounded up to 73051 instead of cut
        // off, and 73050 does not fit in 16 bits.
        for (double date : {45418.297326388885, 36526.0, 73050.99}) {
            const std::string path = write({t}, {password, date});
            const ReadFile file = readWithMdbReader(mdbReader, path);
            // Comparing the optionals keeps a missing password distinct from one that is present
            // but wrong.
            EXPECT_EQ(file.password, password) << password.value_or("(none)") << " on day " << date;
        }
    }
}

TEST_F(WriterReadBack, ManyRowsOverManyPages) {
    REQUIRE_MDB_READER();
    REQUIRE_MDBTOOLS();
    // Short rows fill pages up to their 255-row limit; long rows spread the table over more
    // than the 512 pages one inline usage map can list.
    jet4::TableContents shortRows{
        "Short", {{"N", ColumnType::Long}, {"Half", ColumnType::Double}}, {}};
    // At 255 rows to a page, 3000 rows need at least 12 pages. The halves are exact in binary, so
    // the comparison needs no rounding.
    for (int i = 0; i < 3000; ++i) {
        shortRows.rows.push_back({Value::ofInteger(i), Value::ofReal(i / 2.0)});
    }
    jet4::TableContents longRows{"Long", {{"N", ColumnType::Long}, {"Text", ColumnType::Text}}, {}};
    // Each text has 241 to 244 characters, at least 482 bytes, so at most 8 rows fit on a page and
    // 5000 rows need at least 625 pages. The leading number makes each text unique, which exposes
    // rows that are swapped or repeated.
    for (int i = 0; i < 5000; ++i) {
        longRows.rows.push_back(
            {Value::ofInteger(i), Value::ofText(std::to_string(i) + repeat("x", 240))});
    }
    const std::string path = write({shortRows, longRows});
    const ReadFile file = readWithMdbReader(mdbReader, path);
    expectSameAsMdbReader(file, shortRows);
    expectSameAsMdbReader(file, longRows);
    expectSameAsMdbExport(path, shortRows);
    expectSameAsMdbExport(path, longRows);
}

TEST_F(WriterReadBack, DefinitionSpanningSeveralPages) {
    REQUIRE_MDB_READER();
    REQUIRE_MDBTOOLS();
    // Starts with two empty rows, which the loop fills one column at a time together with the
    // column list.
    jet4::TableContents wide{"Wide", {}, {{}, {}}};
    for (int c = 0; c < 150; ++c) {
        std::string name = "Column" + std::to_string(c) + "_";
        // Pads each name to 60 characters. 150 names of 120 bytes make 18000 bytes, so the names
        // alone take more than four pages. The number comes before the padding and keeps the names
        // distinct.
        name += repeat("w", 60 - name.size());
        wide.columns.push_back({name, c % 3 == 0 ? ColumnType::Memo : ColumnType::Long});
        wide.rows[0].push_back(c % 3 == 0 ? Value::ofText("m" + std::to_string(c))
                                          : Value::ofInteger(c));
        // The second row has NULL in each memo column, so a wide row is read both with and without
        // gaps.
        wide.rows[1].push_back(c % 3 == 0 ? Value::null() : Value::ofInteger(-c));
    }
    const std::string path = write({wide});
    expectSameAsMdbReader(readWithMdbReader(mdbReader, path), wide);
    expectSameAsMdbExport(path, wide);
}

}  // namespace
