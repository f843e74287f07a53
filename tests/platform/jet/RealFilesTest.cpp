// Access files made by other software read as their provenance notes describe them.

#include <gtest/gtest.h>

#include <filesystem>

#include "tests/support/JetFixtures.h"

namespace {

// Opens sample databases from VEXA_REAL_MDB_DIR through jet::openDatabase and compares tables,
// columns and values with fixed expectations. Paths come from realFile, which throws when a sample
// is absent, so the test fails with the path in its message instead of being skipped. Most values
// are compared as text, after jet::toText has converted them.
std::string realFile(const char* name) {
    const std::string path = std::string(VEXA_REAL_MDB_DIR) + "/" + name;
    if (!std::filesystem::exists(path)) {
        throw std::runtime_error("missing sample file " + path);
    }
    return path;
}

// Returns one column's values in row order. An unknown column name throws from c.value() inside
// the loop, so in a table without rows it goes unnoticed and the result is just empty.
std::vector<std::string> column(const jet::Table& t, const char* name) {
    const auto c = t.columnIndex(name);
    std::vector<std::string> out;
    for (const auto& row : t.rows()) {
        out.push_back(jet::toText(row.at(c.value())));
    }
    return out;
}

TEST(RealFiles, PasswordFileOpensWithItsPasswordOnly) {
    const std::string path = realFile("V2003_with-password.mdb");
    const jet::Database db = jet::openDatabase(path, test_support::options("password"));
    const jet::Table* t = db.table("Table1");
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(column(*t, "ID"), (std::vector<std::string>{"1", "2", "3"}));
    EXPECT_EQ(column(*t, "Data"), (std::vector<std::string>{"One", "Two", "Three"}));
    EXPECT_EQ(t->columns()[0].type, jet::ColumnType::Long);
    // "Password" differs from the right one only in case, so the comparison must be
    // case-sensitive.
    for (const char* wrong : {"", "Password", "quorbinake"}) {
        EXPECT_THROW(jet::openDatabase(path, test_support::options(wrong)), jet::OpenError)
            << wrong;
    }
}

TEST(RealFiles, CompressedAndPlainUnicodeText) {
    const jet::Database db =
        jet::openDatabase(realFile("testUnicodeCompV2003.mdb"), test_support::options("anything"));
    const jet::Table* t = db.table("Table");
    ASSERT_NE(t, nullptr);
    const auto texts = column(*t, "Unicode");
    // An assertion rather than an expectation, since the lines below index into the vector.
    ASSERT_EQ(texts.size(), 8u);
    EXPECT_EQ(texts[0], "only ascii chars");
    EXPECT_EQ(texts[1], "ääkkösiä");
    EXPECT_EQ(texts[2], "Мир");
    EXPECT_EQ(texts[3],
              "\u03f0\u03b1\u1f76 \u03c4\u1f79\u03c4' \u1f10\u03b3\u1f7c "
              "\u039a\u1f7b\u03f0\u03bb\u03c9\u03c0\u03b1");  // polytonic Greek
    EXPECT_EQ(texts[4], "漢字仮名交じり文");
    EXPECT_EQ(texts[6], "ümlaut");
    std::string allCodes;  // code points 1 to 255 in order
    // Starts at 1, leaving out the NUL character. The result is 127 single bytes followed by 128
    // pairs, 383 bytes in all.
    for (char32_t cp = 1; cp < 256; ++cp) {
        if (cp < 0x80) {
            allCodes.push_back(static_cast<char>(cp));
        } else {
            // Two-byte UTF-8: the upper bits go into the first byte and the lower six into the
            // second, so 0xE4 (ä) becomes C3 A4.
            allCodes.push_back(static_cast<char>(0xC0 | (cp >> 6)));
            allCodes.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
        }
    }
    EXPECT_EQ(texts[7], allCodes);
}

TEST(RealFiles, MemoInALongValueRowAndOtherColumnTypes) {
    const jet::Database db = jet::openDatabase(realFile("test2V2000.mdb"), test_support::options());
    const jet::Table* t = db.table("MSP_PROJECTS");
    ASSERT_NE(t, nullptr);
    ASSERT_EQ(t->rows().size(), 1u);
    // The cursor is read without being advanced, so its fields are those of the first row, which
    // the assertion above has shown to exist.
    jet::Cursor c(*t);
    const std::string author = jet::toText(c.field("PROJ_PROP_AUTHOR"));
    EXPECT_EQ(author.size(), 348u);  // ASCII: one byte per character
    // OLE data is never read: such columns are left out of the table.
    EXPECT_FALSE(t->columnIndex("RESERVED_BINARY_DATA").has_value());
    // Counts only the columns that were kept, so it would change if OLE columns were let in.
    EXPECT_EQ(t->columns().size(), 73u);
    EXPECT_EQ(jet::toText(c.field("PROJ_NAME")), "Project1");
}

TEST(RealFiles, EmptyDatabaseHasNoUserTables) {
    const jet::Database db = jet::openDatabase(realFile("adox_jet4.mdb"), test_support::options());
    // Even an empty Access database has system tables; they must not appear in the list.
    EXPECT_TRUE(db.tables.empty());
}

}  // namespace
