// The record stream between the reader process and the program.

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <functional>
#include <limits>

#include "platform/jet/OpenError.h"
#include "platform/jet/RecordStream.h"
#include "platform/jet/reader/StreamWriter.h"

namespace {

using jet::stream::WireType;

// One table of every wire type, two rows.
std::string sampleStream() {
    // The calls follow the stream's order: a table with its column count, that many columns, then
    // for each row a row mark and one value per column, and last the row and table counts. The
    // counts are passed by hand, so a change to the rows or columns here must be matched in them.
    reader::StreamWriter w;
    w.beginTable("Things", 8);
    w.column(WireType::Boolean, "Flag");
    w.column(WireType::Byte, "Small");
    w.column(WireType::Integer, "Medium");
    w.column(WireType::Long, "Large");
    w.column(WireType::Single, "Ratio");
    w.column(WireType::Double, "Score");
    w.column(WireType::Text, "Name");
    w.column(WireType::Memo, "Notes");
    w.beginRow();
    w.boolean(true);
    // The next three values sit on the limits of Byte, Integer and Long. One call writes all three
    // widths; the range is checked against the column's type when decoding.
    w.integer(255);
    w.integer(-32768);
    w.integer(-2147483648LL);
    w.real(static_cast<double>(1.3f));
    w.real(0.1);
    w.text("青龍");
    // More than 65535 bytes, so a length kept in 16 bits could not carry it.
    w.text(std::string(70000, 'm'));
    w.beginRow();
    w.boolean(false);
    w.nullValue();
    w.nullValue();
    w.nullValue();
    w.nullValue();
    // Negative zero compares equal to zero, so the decoding test has to look at its sign bit.
    w.real(-0.0);
    // Empty text must stay distinct from the null in the next column.
    w.text("");
    w.nullValue();
    w.endTable(2);
    w.finish(1);
    return w.bytes();
}

// A stream of one table with one column of `type` and one row, whose value `write`
// writes.
std::string oneValueStream(WireType type, const std::function<void(reader::StreamWriter&)>& write) {
    // The column and row counts agree with what is written, so a rejection can only be due to the
    // value.
    reader::StreamWriter w;
    w.beginTable("T", 1);
    w.column(type, "V");
    w.beginRow();
    write(w);
    w.endTable(1);
    w.finish(1);
    return w.bytes();
}

TEST(RecordStream, DecodesEveryTypeExactly) {
    const auto tables = jet::decodeRecordStream(sampleStream());
    ASSERT_EQ(tables.size(), 1u);
    const jet::Table& t = tables[0];
    EXPECT_EQ(t.name(), "Things");
    ASSERT_EQ(t.columns().size(), 8u);
    EXPECT_EQ(t.columns()[4].type, jet::ColumnType::Single);
    EXPECT_EQ(t.columns()[7].type, jet::ColumnType::Memo);
    ASSERT_EQ(t.rows().size(), 2u);
    const auto& r = t.rows()[0];
    EXPECT_EQ(r[0], jet::Value::ofBoolean(true));
    EXPECT_EQ(r[1], jet::Value::ofInteger(255));
    EXPECT_EQ(r[2], jet::Value::ofInteger(-32768));
    EXPECT_EQ(r[3], jet::Value::ofInteger(-2147483648LL));
    EXPECT_EQ(r[4].real, static_cast<double>(1.3f));
    EXPECT_EQ(r[5].real, 0.1);
    EXPECT_EQ(r[6].text, "青龍");
    EXPECT_EQ(r[7].text.size(), 70000u);
    const auto& s = t.rows()[1];
    EXPECT_TRUE(s[1].isNull());
    EXPECT_TRUE(std::signbit(s[5].real));
    EXPECT_EQ(s[6], jet::Value::ofText(""));
    EXPECT_TRUE(s[7].isNull());
}

TEST(RecordStream, EveryShortStreamIsRejected) {
    const std::string full = sampleStream();
    // Tries every length up to 200, where the short records of the table's start lie, then 1197,
    // 2194 and so on, because most of the rest is the 70000-byte memo. The full length is
    // excluded.
    for (std::size_t n = 0; n < full.size(); n += (n < 200 ? 1 : 997)) {
        EXPECT_THROW(jet::decodeRecordStream(std::string_view(full).substr(0, n)), jet::OpenError)
            << "length " << n;
    }
}

TEST(RecordStream, MalformedStreamsAreRejected) {
    const std::string good = sampleStream();
    struct Case {
        const char* label;
        std::string bytes;
    };
    auto patched = [&](std::size_t at, char value) {
        std::string s = good;
        s[at] = value;
        return s;
    };
    // Skips the five letters of the last column name and the row mark, landing on the kind byte of
    // the first value.
    const std::size_t flagValue = good.find("Notes") + 5 + 1;  // first value after 'R'
    // Each patch changes one byte of a good stream, so only the labelled fault can cause the
    // rejection. A column's type byte comes before the four length bytes of its name, hence "Flag"
    // minus 5.
    std::vector<Case> cases = {
        {"bad magic", patched(0, 'W')},
        {"other version", patched(4, 2)},
        {"unknown record", patched(8, 'Q')},
        {"unknown column type", patched(good.find("Flag") - 5, 9)},
        {"unknown value kind", patched(flagValue, 9)},
        {"NULL in a Yes/No column", patched(flagValue, 0)},
        {"trailing bytes", good + "x"},
    };
    {
        std::string s = good;
        // The table count is the last four bytes, low byte first, so this turns 1 into 2.
        s[s.size() - 4] = 2;  // the table count
        cases.push_back({"table count mismatch", s});
    }
    {
        reader::StreamWriter w;  // a row count that disagrees with the rows
        w.beginTable("T", 1);
        w.column(WireType::Long, "ID");
        // Claims one row although beginRow was never called.
        w.endTable(1);
        w.finish(1);
        cases.push_back({"row count mismatch", w.bytes()});
    }
    // 256 and 1LL << 31 are the first values beyond Byte and Long; 40000 is above Integer's 32767
    // but would fit an unsigned 16-bit field.
    for (auto [type, value] :
         {std::pair{WireType::Byte, 256LL}, std::pair{WireType::Integer, 40000LL},
          std::pair{WireType::Long, 1LL << 31}}) {
        cases.push_back(
            {"integer outside its column's range",
             oneValueStream(type, [value](reader::StreamWriter& w) { w.integer(value); })});
    }
    cases.push_back(
        {"Single that is no float",  // no float is exactly 0.1
         oneValueStream(WireType::Single, [](reader::StreamWriter& w) { w.real(0.1); })});
    cases.push_back(
        {"number in a text column",
         oneValueStream(WireType::Text, [](reader::StreamWriter& w) { w.integer(3); })});
    {
        std::string s = good;  // a text length far beyond the stream
        const std::size_t at = s.find("Things") - 4;
        // Sets the highest byte of the little-endian length, so 6 becomes 0x7F000006, over two
        // billion bytes.
        s[at + 3] = 0x7f;
        cases.push_back({"text longer than the stream", s});
    }
    for (const Case& c : cases) {
        EXPECT_THROW(jet::decodeRecordStream(c.bytes), jet::OpenError) << c.label;
    }
}

}  // namespace
