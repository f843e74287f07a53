// The writer's own checks: header bytes against known vectors, the errors for values
// and tables a file cannot hold, and how files are put in place.
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "platform/jet/HeaderMask.h"
#include "tools/jet4/Bytes.h"
#include "tools/jet4/Jet4Writer.h"

namespace {

using jet::ColumnType;
using jet::Value;
namespace fs = std::filesystem;

// The fixed keystream that hides header bytes 0x18..0x97, as published for the format;
// kept here independently of the writer's own RC4.
const std::uint8_t kKeystream[128] = {
    0xb5, 0x6f, 0x03, 0x62, 0x61, 0x08, 0xc2, 0x55, 0xeb, 0xa9, 0x67, 0x72, 0x43, 0x3f, 0x00, 0x9c,
    0x7a, 0x9f, 0x90, 0xff, 0x80, 0x9a, 0x31, 0xc5, 0x79, 0xba, 0xed, 0x30, 0xbc, 0xdf, 0xcc, 0x9d,
    0x63, 0xd9, 0xe4, 0xc3, 0x7b, 0x42, 0xfb, 0x8a, 0xbc, 0x4e, 0x86, 0xfb, 0xec, 0x37, 0x5d, 0x44,
    0x9c, 0xfa, 0xc6, 0x5e, 0x28, 0xe6, 0x13, 0xb6, 0x8a, 0x60, 0x54, 0x94, 0x7b, 0x36, 0xf5, 0x72,
    0xdf, 0xb1, 0x77, 0xf4, 0x13, 0x43, 0xcf, 0xaf, 0xb1, 0x33, 0x34, 0x61, 0x79, 0x5b, 0x92, 0xb5,
    0x7c, 0x2a, 0x05, 0xf1, 0x7c, 0x99, 0x01, 0x1b, 0x98, 0xfd, 0x12, 0x4f, 0x4a, 0x94, 0x6c, 0x3e,
    0x60, 0x26, 0x5f, 0x95, 0xf8, 0xd0, 0x89, 0x24, 0x85, 0x67, 0xc6, 0x1f, 0x27, 0x44, 0xd2, 0xee,
    0xcf, 0x65, 0xed, 0xff, 0x07, 0xc7, 0x46, 0xa1, 0x78, 0x16, 0x0c, 0xed, 0xe9, 0x2d, 0x62, 0xd4,
};

// Reads fields from a header page whose mask has already been removed, so bytes must come from
// reveal or from toggleHeaderMask. The password still has a second mask made from the creation
// date, which is why password() calls date() first.
struct ClearHeader {
    std::vector<std::uint8_t> bytes;  // page 0 with the hidden region revealed
    double date() const {
        double d;
        // Copies the eight bytes because offset 0x72 is not aligned for a double.
        std::memcpy(&d, &bytes[0x72], sizeof d);
        return d;
    }
    // The password units after removing the day mask; empty when none.
    std::u16string password() const {
        // Only the whole days form the mask, so the time of day is cut off. The step through int32
        // matters for a negative date, since converting a negative double straight to an unsigned
        // type is undefined.
        const auto day = static_cast<std::uint32_t>(static_cast<std::int32_t>(std::trunc(date())));
        std::u16string out;
        for (int i = 0; i < 40; i += 2) {
            // The mask is the four bytes of the day number, lowest first, repeated over the field.
            // For day 44568 (0xAE18) the first unit is masked with 0x18 and 0xAE, the second with
            // two zero bytes, and the third again like the first.
            const auto lo = static_cast<std::uint8_t>(bytes[0x42 + i] ^ (day >> (8 * (i % 4))));
            const auto hi =
                static_cast<std::uint8_t>(bytes[0x43 + i] ^ (day >> (8 * ((i + 1) % 4))));
            const char16_t unit = static_cast<char16_t>(lo | (hi << 8));
            // A shorter password ends at a zero unit. One of 20 units fills the field and has no
            // terminator, so there the loop bound ends it.
            if (unit == 0)
                break;
            out.push_back(unit);
        }
        return out;
    }
};

// Works on its own copy and keeps only page 0. XOR is its own inverse, so the same step that hides
// the region reveals it.
ClearHeader reveal(std::vector<std::uint8_t> file) {
    file.resize(4096);
    for (int k = 0; k < 128; ++k)
        file[0x18 + k] ^= kKeystream[k];
    return {file};
}

// The smallest table used here that the writer accepts, for tests that are about something other
// than the contents. The name can be changed to provoke errors about names.
jet4::TableContents oneLong(std::string name = "T") {
    return {std::move(name), {{"X", ColumnType::Long}}, {{Value::ofInteger(1)}}};
}

std::vector<std::uint8_t> readAll(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Compares the raw masked bytes without going through reveal, so a mistake shared by the writer
// and the helpers above cannot hide here.
TEST(WriterHeader, MatchesTheKnownVectorForAPasswordAndDate) {
    // Creation 2024-05-06 07:08:09 with the password "Sëcret密码".
    const auto file = jet4::buildDatabase({oneLong()}, {"Sëcret密码", 45418.297326388885});
    const std::uint8_t password[40] = {0xbf, 0x4a, 0x07, 0x37, 0x54, 0xf5, 0xee, 0xfa, 0xc9, 0xef,
                                       0x5c, 0xe6, 0xbf, 0x5c, 0x8b, 0x18, 0x3e, 0x25, 0x7b, 0x36,
                                       0x9f, 0xc3, 0xdf, 0xb1, 0x1d, 0x45, 0x13, 0x43, 0xa5, 0x1e,
                                       0xb1, 0x33, 0x5e, 0xd0, 0x79, 0x5b, 0xf8, 0x04, 0x7c, 0x2a};
    const std::uint8_t date[8] = {0x82, 0xee, 0xf8, 0x17, 0x25, 0x13, 0x86, 0x66};
    // The range covers the 40 bytes from 0x42 up to and including 0x69, which is room for 20
    // UTF-16 units.
    EXPECT_EQ(std::vector<std::uint8_t>(file.begin() + 0x42, file.begin() + 0x6A),
              std::vector<std::uint8_t>(std::begin(password), std::end(password)));
    EXPECT_EQ(std::vector<std::uint8_t>(file.begin() + 0x72, file.begin() + 0x7A),
              std::vector<std::uint8_t>(std::begin(date), std::end(date)));
}

TEST(WriterHeader, CarriesVersionCodePageNoEncryptionAndTheDayMask) {
    const auto file = jet4::buildDatabase({oneLong()}, {std::nullopt, 44568.68475645834});
    const ClearHeader h = reveal(file);
    EXPECT_EQ(h.bytes[0], 0x00);
    EXPECT_EQ(std::string(h.bytes.begin() + 4, h.bytes.begin() + 19), "Standard Jet DB");
    EXPECT_EQ(h.bytes[0x14], 0x01);
    // The code page is stored with its low byte first.
    EXPECT_EQ(h.bytes[0x3C] | (h.bytes[0x3D] << 8), 1252);
    for (int i = 0x3E; i < 0x42; ++i)
        EXPECT_EQ(h.bytes[i], 0) << "encryption key byte " << i;
    // Without a password the clear area holds the day number 44568 (0xAE18) ten times.
    for (int i = 0; i < 40; ++i) {
        // The mask is written out by hand instead of taken from date(), so this check does not
        // depend on the date being read correctly.
        const std::uint8_t mask[4] = {0x18, 0xAE, 0x00, 0x00};
        EXPECT_EQ(h.bytes[0x42 + i], mask[i % 4]) << "password byte " << i;
    }
    // Exact equality is intended: the date is stored as a double and must not be rounded on the
    // way.
    EXPECT_EQ(h.date(), 44568.68475645834);
    EXPECT_TRUE(h.password().empty());
}

TEST(WriterHeader, PasswordsAndDatesRoundTrip) {
    // The longest entry has 20 characters and fills the field, which checks reading without a
    // terminator.
    const std::pair<std::string, std::u16string> passwords[] = {
        {"quorbinake", u"quorbinake"},
        {"p", u"p"},
        {"密码", u"密码"},
        {"12345678901234567890", u"12345678901234567890"},
        {"", u""}};
    for (const auto& [password, units] : passwords) {
        // The days range from 1 to 2958465 (0x2D2481), so the mask has one, two or three bytes in
        // use.
        for (double date : {1.5, 36526.0, 45418.297326388885, 2958465.5}) {
            const ClearHeader h = reveal(jet4::buildDatabase({oneLong()}, {password, date}));
            EXPECT_EQ(h.date(), date);
            EXPECT_EQ(h.password(), units) << password << " on day " << date;
        }
    }
}

// Checks toggleHeaderMask, not the table above, against a sample file that the writer under test
// did not produce here.
TEST(WriterHeader, MaskRevealsThePasswordOfARealFile) {
    const std::string path = VEXA_REAL_MDB_DIR "/V2003_with-password.mdb";
    // A missing sample fails the test instead of skipping it.
    ASSERT_TRUE(fs::exists(path)) << "missing sample file " << path;
    const auto raw = readAll(path);
    jet4::detail::Page page{};
    // Copies one whole page, so the sample must be at least that long.
    std::copy_n(raw.begin(), page.size(), page.begin());
    jet::toggleHeaderMask(page.data());
    ClearHeader h{std::vector<std::uint8_t>(page.begin(), page.end())};
    EXPECT_EQ(h.password(), u"password");
}

TEST(WriterHeader, NowIsTheDefaultCreationDate) {
    using namespace std::chrono;
    // Turns seconds since 1970 into days and adds 25569, the day number of 1970-01-01 when day 0
    // is 1899-12-30.
    const double now =
        duration<double>(system_clock::now().time_since_epoch()).count() / 86400 + 25569;
    const ClearHeader h = reveal(jet4::buildDatabase({oneLong()}, {}));
    // A tolerance of one day covers the offset between local time and UTC as well as the time the
    // test takes.
    EXPECT_NEAR(h.date(), now, 1.0);
}

TEST(WriterLayout, WholePagesWithTheCatalogDefinitionOnPageTwo) {
    const auto file = jet4::buildDatabase({oneLong(), oneLong("U")}, {std::nullopt, 45000});
    ASSERT_EQ(file.size() % 4096, 0u);
    // Guards the slice below: pages count from 0, so page 2 ends at byte 3 * 4096.
    ASSERT_GE(file.size(), 3u * 4096);
    EXPECT_EQ(file[2 * 4096], 0x02);
    // The catalog's definition names its Id, Name, Type, Flags and LvProp columns.
    const std::string page2(file.begin() + 2 * 4096, file.begin() + 3 * 4096);
    for (const char* column : {"Id", "Name", "Type", "Flags", "LvProp"}) {
        std::string utf16;
        // Widens ASCII to UTF-16 by adding a zero byte after each character. The braces matter:
        // they make a string of these two characters, while parentheses would be read as a count
        // and a fill character.
        for (const char* p = column; *p; ++p)
            utf16 += std::string{*p, '\0'};
        EXPECT_NE(page2.find(utf16), std::string::npos) << column;
    }
}

TEST(WriterErrors, ValuesTablesAndOptionsTheFileCannotHold) {
    // Each string in messageParts must occur in the error message, in any order, so the wording
    // around them can change freely.
    struct Case {
        const char* what;
        std::vector<jet4::TableContents> tables;
        jet4::WriteOptions options;
        std::vector<std::string> messageParts;
    };
    // Puts the value under test in row 2 and a NULL in row 1, so a message naming row 2 shows that
    // the writer counts rows from 1 and accepted the NULL. For a Boolean column the NULL in row 1
    // is itself the error, which is why that case expects "row 1".
    auto single = [](ColumnType type, Value v) {
        return std::vector<jet4::TableContents>{
            {"Tbl",
             {{"Key", ColumnType::Long}, {"Col", type}},
             {{Value::ofInteger(1), Value::null()}, {Value::ofInteger(2), std::move(v)}}}};
    };
    const std::string longText(256, 'a');
    // Several values lie just past a limit: 256 characters, 2147483648 for a Long, 32768 for an
    // Integer and -1 for a Byte. 1e39 is a valid double but beyond the range of a Single. In the
    // bad UTF-8 case 0xC3 announces a second byte that 0x28 cannot be. The pairs of like names
    // differ only in case, so names must be compared without regard to it.
    const Case cases[] = {
        {"text over 255",
         single(ColumnType::Text, Value::ofText(longText)),
         {},
         {"Tbl", "row 2", "Col", "256"}},
        {"Long too large",
         single(ColumnType::Long, Value::ofInteger(2147483648LL)),
         {},
         {"row 2", "Col", "range"}},
        {"Byte negative", single(ColumnType::Byte, Value::ofInteger(-1)), {}, {"Col", "range"}},
        {"Integer too large",
         single(ColumnType::Integer, Value::ofInteger(32768)),
         {},
         {"Col", "range"}},
        {"real in a Long",
         single(ColumnType::Long, Value::ofReal(1.5)),
         {},
         {"Col", "whole number"}},
        {"text in a Double", single(ColumnType::Double, Value::ofText("1")), {}, {"Col", "number"}},
        {"infinite Double",
         single(ColumnType::Double, Value::ofReal(INFINITY)),
         {},
         {"Col", "finite"}},
        {"Single overflow", single(ColumnType::Single, Value::ofReal(1e39)), {}, {"Col", "single"}},
        {"NULL Yes/No", single(ColumnType::Boolean, Value::null()), {}, {"row 1", "Col", "NULL"}},
        {"number in a Text", single(ColumnType::Text, Value::ofInteger(3)), {}, {"Col", "text"}},
        {"bad UTF-8", single(ColumnType::Memo, Value::ofText("\xC3\x28")), {}, {"Col", "UTF-8"}},
        {"leading U+FEFF",
         single(ColumnType::Text, Value::ofText("\xEF\xBB\xBFx")),
         {},
         {"Col", "FEFF"}},
        {"short row",
         {{"Tbl", {{"A", ColumnType::Long}, {"B", ColumnType::Long}}, {{Value::ofInteger(1)}}}},
         {},
         {"row 1", "1 values for 2 columns"}},
        {"empty column name",
         {{"Tbl", {{"", ColumnType::Long}}, {}}},
         {},
         {"column name", "empty"}},
        {"two columns alike",
         {{"Tbl", {{"Name", ColumnType::Long}, {"NAME", ColumnType::Text}}, {}}},
         {},
         {"two columns", "NAME"}},
        {"two tables alike", {oneLong("Heroes"), oneLong("heroes")}, {}, {"two tables", "heroes"}},
        {"system name", {oneLong("MSysObjects")}, {}, {"reserved"}},
        {"empty table name", {oneLong("")}, {}, {"table name", "empty"}},
        {"no columns", {{"Tbl", {}, {}}}, {}, {"1 to 255 columns"}},
        {"password over 20", {oneLong()}, {std::string(21, 'p'), 45000}, {"password", "20"}},
        {"date before 1900", {oneLong()}, {std::nullopt, -5}, {"creation date"}},
    };
    for (const Case& c : cases) {
        // Only WriteError is caught; an exception of another type leaves the loop and fails the
        // test. ADD_FAILURE does not stop the test, so the remaining cases still run.
        try {
            jet4::buildDatabase(c.tables, c.options);
            ADD_FAILURE() << c.what << ": no error";
        } catch (const jet4::WriteError& e) {
            for (const std::string& part : c.messageParts) {
                EXPECT_NE(std::string(e.what()).find(part), std::string::npos)
                    << c.what << ": \"" << e.what() << "\" lacks \"" << part << "\"";
            }
        }
    }
}

TEST(WriterErrors, RowLongerThanAPage) {
    jet4::TableContents t{"Tbl", {}, {{}}};
    // Each column is within its own limit of 255 characters, but nine of them take 4590 bytes,
    // more than a page of 4096. The error must therefore come from the row as a whole.
    for (int c = 0; c < 9; ++c) {
        t.columns.push_back({"T" + std::to_string(c), ColumnType::Text});
        t.rows[0].push_back(Value::ofText(std::string(255, 'z')));  // 510 bytes each
    }
    try {
        jet4::buildDatabase({t}, {});
        ADD_FAILURE() << "no error";
    } catch (const jet4::WriteError& e) {
        EXPECT_NE(std::string(e.what()).find("longer than a page"), std::string::npos) << e.what();
    }
    // The same row fits when its long texts are memos, which leave the row.
    for (auto& c : t.columns)
        c.type = ColumnType::Memo;
    EXPECT_NO_THROW(jet4::buildDatabase({t}, {}));
}

class WriterFile : public ::testing::Test {
  protected:
    void SetUp() override {
        std::string pattern = (fs::temp_directory_path() / "jetwriter-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        dir_ = pattern;
    }
    void TearDown() override { fs::remove_all(dir_); }
    // Counts whatever is in the folder, so a temporary file left behind shows up under any name.
    std::size_t entries() const {
        return static_cast<std::size_t>(
            std::distance(fs::directory_iterator(dir_), fs::directory_iterator()));
    }
    fs::path dir_;
};

TEST_F(WriterFile, ReplacesAnExistingFileWithTheBuiltBytes) {
    const std::string path = (dir_ / "data.mdb").string();
    // The stream is a temporary that closes at the end of this statement, so the old contents are
    // on disk before the writer runs.
    std::ofstream(path) << "old";
    // The date is fixed because the file is built twice; with the default of the current time the
    // two results could differ.
    const jet4::WriteOptions options{std::nullopt, 45000};
    jet4::writeDatabase(path, {oneLong()}, options);
    EXPECT_EQ(readAll(path), jet4::buildDatabase({oneLong()}, options));
    EXPECT_EQ(entries(), 1u);  // no temporary file left behind
}

TEST_F(WriterFile, FailureLeavesTheOldFileUntouched) {
    const std::string path = (dir_ / "data.mdb").string();
    std::ofstream(path) << "old";
    // Two different failures: a table the writer refuses, and a target folder that does not exist.
    // The first targets the existing file, so its old contents must survive.
    EXPECT_THROW(jet4::writeDatabase(path, {oneLong("")}, {}), jet4::WriteError);
    EXPECT_THROW(jet4::writeDatabase((dir_ / "missing" / "data.mdb").string(), {oneLong()}, {}),
                 std::runtime_error);
    const auto bytes = readAll(path);
    EXPECT_EQ(std::string(bytes.begin(), bytes.end()), "old");
    // Still only the old file: neither attempt may leave a partial file or create the missing
    // folder.
    EXPECT_EQ(entries(), 1u);
}

}  // namespace
