// Damaged files, files that are no database, and a reader process that misbehaves:
// each ends in an OpenError within the time limit, and this process lives on.

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <functional>

#include "platform/jet/reader/MdbDump.h"
#include "tests/support/JetFixtures.h"

namespace {

using jet::ColumnType;
using jet::Value;
using test_support::Bytes;

// Builds a small valid database in memory, breaks one thing at a time, and checks that opening the
// result throws an OpenError in bounded time. The helpers above the damage list walk the intact
// bytes from table definition to usage map, data page, row and memo chain, so each damage needs a
// fresh, undamaged copy to find its target. Most cases go through openBytes and a reader process;
// one test calls the dump inside this process, and the last group swaps the reader for shell
// scripts to test the parent's handling of limits, exit states and output.
constexpr std::size_t kPage = 4096;
constexpr unsigned kWallMs = 4000;

// 2500 rounds of four characters give 10,000 characters. Even at two bytes each that is 20,000
// bytes, far more than one 4096-byte page holds, which forces the memo into a chain.
std::string chineseMemo() {
    std::string s;
    for (int i = 0; i < 2500; ++i) {
        s += "三国演义";
    }
    return s;
}

// A table with fixed, text and memo columns; row 0 holds a memo chained over pages.
Bytes baseFile() {
    const std::vector<jet::Column> columns = {{"ItemSN", ColumnType::Long},
                                              {"ItemNameCN", ColumnType::Text},
                                              {"ItemFunction", ColumnType::Text},
                                              {"ItemBuilt", ColumnType::Memo}};
    std::vector<std::vector<Value>> rows = {
        {Value::ofInteger(1), Value::ofText("Alpha"), Value::ofText("Beta"),
         Value::ofText(chineseMemo())},
        {Value::ofInteger(2), Value::ofText("Gamma"), Value::ofText("Delta"),
         Value::ofText("short")},
    };
    return test_support::build({{"ItemData", columns, rows}});
}

// Finds the definition page by a column name and turns its page number into a byte offset, so
// offsets such as 0x37 can be added directly.
std::size_t tdefBase(const Bytes& b) {
    return test_support::tdefPageWithColumn(b, "ItemFunction") * kPage;
}

// The first data page of the table, from its owned-pages usage map (inline form).
std::uint32_t firstDataPage(const Bytes& b) {
    // The pointer at 0x37 packs a page number in its upper three bytes and a row number in the
    // lowest one; rowAt resolves it to byte positions in the file.
    const auto map = test_support::rowAt(b, test_support::get32(b, tdefBase(b) + 0x37));
    if (b[map.start] != 0) {
        throw std::runtime_error("expected an inline usage map");
    }
    // An inline map is a type byte of 0, a four-byte start page, then a bitmap with the lowest bit
    // first. With start page 0, bit 3 of the second bitmap byte means page 1 * 8 + 3 = 11.
    const std::uint32_t startPage = test_support::get32(b, map.start + 1);
    for (std::size_t i = map.start + 5; i < map.end; ++i) {
        for (int bit = 0; bit < 8; ++bit) {
            if (b[i] & (1 << bit)) {
                return startPage + static_cast<std::uint32_t>((i - map.start - 5) * 8 + bit);
            }
        }
    }
    throw std::runtime_error("empty usage map");
}

// Where variable column `index` of a row of the base table starts: the offsets sit
// before the column count and the one-byte null mask at the end of the row.
std::size_t variableColumnStart(const Bytes& b, const test_support::RowSpan& row, unsigned index) {
    // Offsets are stored backwards from the count: column 0 at count - 2, column 2 at count - 6,
    // each relative to the row's start. The single mask byte holds only for tables of up to eight
    // columns.
    const std::size_t count = row.end - 1 - 2;
    return row.start + test_support::get16(b, count - 2 * (index + 1));
}

// The memo header of row 0 (the memo is the third variable column).
std::size_t memoHeader(const Bytes& b) {
    return variableColumnStart(b, test_support::rowSpan(b, firstDataPage(b), 0), 2);
}

// The pointer to the first long-value row of the chained memo.
std::uint32_t chainStart(const Bytes& b) {
    // The header holds the length in its first three bytes, the storage kind in byte 3 and the row
    // pointer in bytes 4 to 7. A kind of 0 means a chain, which the loop damages depend on.
    const std::size_t header = memoHeader(b);
    if (b[header + 3] != 0) {
        throw std::runtime_error("the memo is not stored as a chain");
    }
    return test_support::get32(b, header + 4);
}

// Makes the owned-pages usage map of the table defined at `tdef` an empty row.
void emptyUsageMap(Bytes& b, std::size_t tdef) {
    const std::uint32_t pointer = test_support::get32(b, tdef + 0x37);
    const auto span = test_support::rowAt(b, pointer);
    // The page's row table starts at byte 14 with two bytes per row, so row 2 has its entry at 18.
    // Setting the entry to the row's own end makes start and end equal, a length of zero.
    const std::size_t entry = (pointer >> 8) * kPage + 14 + 2 * (pointer & 0xFF);
    test_support::put16(b, entry, static_cast<std::uint16_t>(span.end - (pointer >> 8) * kPage));
}

struct Damage {
    const char* label;
    // Changes the bytes in place and may use ASSERT macros, which leave only this function; the
    // caller has to check for a fatal failure afterwards.
    std::function<void(Bytes&)> apply;
};

const std::vector<Damage>& damages() {
    static const std::vector<Damage> all = {
        {"zero-length usage map", [](Bytes& b) { emptyUsageMap(b, tdefBase(b)); }},
        {"zero-length usage map of the catalog", [](Bytes& b) { emptyUsageMap(b, 2 * kPage); }},
        {"memo chain that loops back before the memo is complete",
         [](Bytes& b) {
             const std::uint32_t first = chainStart(b);
             // Each chain row begins with the pointer to the next row, and 0 ends the chain.
             const std::uint32_t second =
                 test_support::get32(b, test_support::rowAt(b, first).start);
             ASSERT_NE(second, 0u) << "the memo is not chained";
             const std::size_t secondRow = test_support::rowAt(b, second).start;
             // The second row must have a successor. If it were the last, the memo's length could
             // be satisfied before the redirected pointer is followed, and the loop would go
             // untested.
             ASSERT_NE(test_support::get32(b, secondRow), 0u) << "the chain has only two rows";
             test_support::put32(b, secondRow, first);
         }},
        {"memo chain row that points to itself",
         [](Bytes& b) {
             const std::uint32_t first = chainStart(b);
             test_support::put32(b, test_support::rowAt(b, first).start, first);
         }},
        {"memo pointing past the end of the file",
         [](Bytes& b) { test_support::put32(b, memoHeader(b) + 4, 0x7FFFFF00u); }},
        {"memo longer than any memo",
         [](Bytes& b) { test_support::put32(b, memoHeader(b), 0x3FFFFFFFu); }},
        {"wild variable-column offsets",
         [](Bytes& b) {
             const auto row = test_support::rowSpan(b, firstDataPage(b), 0);
             const std::size_t nullMask = 1;  // four columns
             const std::size_t count = row.end - nullMask - 2;
             // The two writes below need two offset slots; with fewer they would hit other parts
             // of the row.
             ASSERT_GE(test_support::get16(b, count), 2);
             // The first column now starts at 3840 and the second at 16, so a length taken as the
             // difference is -3824.
             test_support::put16(b, count - 2, 0x0F00);  // first variable column
             test_support::put16(b, count - 4, 0x0010);  // second one, running backwards
         }},
        {"text column declared as Double",
         [](Bytes& b) {
             const std::size_t base = tdefBase(b);
             const std::size_t realIndexes = test_support::get32(b, base + 0x33);
             // Column descriptors follow the 0x3F-byte header and 12 bytes per real index, 25
             // bytes each with the type first. Without indexes the second column's type is at base
             // + 63 + 25 = base + 88. The check below proves that a text column was hit.
             const std::size_t descriptor = base + 0x3F + realIndexes * 12 + 1 * 25;
             ASSERT_EQ(b[descriptor], 0x0A);
             b[descriptor] = 0x07;
         }},
        {"Long column declared as Double",
         [](Bytes& b) {
             const std::size_t base = tdefBase(b);
             const std::size_t realIndexes = test_support::get32(b, base + 0x33);
             // The first descriptor is ItemSN. A Long takes four bytes in the row but a Double
             // eight, so the declared width no longer fits the stored data.
             const std::size_t descriptor = base + 0x3F + realIndexes * 12;
             ASSERT_EQ(b[descriptor], 0x04);
             b[descriptor] = 0x07;
         }},
        {"column of an unknown type",
         [](Bytes& b) {
             const std::size_t base = tdefBase(b);
             const std::size_t realIndexes = test_support::get32(b, base + 0x33);
             b[base + 0x3F + realIndexes * 12] = 0x00;
         }},
        {"table definition page replaced by zeros",
         [](Bytes& b) {
             std::fill_n(b.begin() + static_cast<std::ptrdiff_t>(tdefBase(b)), kPage, 0);
         }},
        {"catalog page replaced by zeros",
         [](Bytes& b) { std::fill_n(b.begin() + 2 * kPage, kPage, 0); }},
        {"truncated to half", [](Bytes& b) { b.resize(b.size() / 2 + 100); }},
        {"truncated to its first pages", [](Bytes& b) { b.resize(b.size() / 2 / kPage * kPage); }},
        {"truncated before the memo's last page", [](Bytes& b) { b.resize(b.size() - kPage); }},
        {"truncated to the header page", [](Bytes& b) { b.resize(kPage); }},
        {"truncated inside the header page", [](Bytes& b) { b.resize(1000); }},
        {"empty file", [](Bytes& b) { b.clear(); }},
        {"Jet 3 version byte", [](Bytes& b) { b[0x14] = 0; }},
        {"Access 2007 version byte", [](Bytes& b) { b[0x14] = 2; }},
        {"plain text file",
         [](Bytes& b) {
             const std::string text = "HeroSN,HeroName\n1,Alpha\n";
             b.assign(text.begin(), text.end());
         }},
        {"random bytes",
         [](Bytes& b) {
             // The fixed seed gives the same bytes on each run, so a failure can be repeated. Bits
             // 16 to 23 are used because the lowest bits of such a generator repeat quickly; bit 0
             // merely alternates.
             std::uint32_t x = 12345;
             for (auto& byte : b) {
                 x = x * 1103515245u + 12345u;
                 byte = static_cast<std::uint8_t>(x >> 16);
             }
         }},
    };
    return all;
}

TEST(DamagedFile, EachIsAnOpenErrorWithinTheTimeLimit) {
    const Bytes good = baseFile();
    {
        // Without this check a fixture that is broken from the start would make the damage cases
        // below pass for the wrong reason.
        test_support::TempDir dir;  // the undamaged file reads, memo and all
        const auto db = test_support::openBytes(dir, good, test_support::options());
        ASSERT_NE(db.table("ItemData"), nullptr);
        const std::string& memo = db.table("ItemData")->rows().at(0).at(3).text;
        EXPECT_EQ(memo.size(), chineseMemo().size());
        // A plain truth check, since EXPECT_EQ would print both long texts on a mismatch.
        EXPECT_TRUE(memo == chineseMemo());
    }
    for (const Damage& damage : damages()) {
        SCOPED_TRACE(damage.label);
        Bytes file = good;
        damage.apply(file);
        // An ASSERT inside the damage returns only from its lambda. Going on would open a file
        // that was not damaged as its label says.
        if (::testing::Test::HasFatalFailure()) {
            return;
        }
        test_support::TempDir dir;
        const auto start = std::chrono::steady_clock::now();
        EXPECT_THROW(test_support::openBytes(dir, file, test_support::options({}, kWallMs)),
                     jet::OpenError);
        const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(
                            std::chrono::steady_clock::now() - start)
                            .count();
        // The allowance of two seconds covers starting the process and cleaning up after the limit
        // strikes.
        EXPECT_LT(ms, kWallMs + 2000);
    }
}

// libmdb itself crashes when the catalog's usage map names a row its page does not
// have; the reader must refuse the file before libmdb reads the catalog, so that
// even this process, which runs the dump in-process, survives the call.
TEST(DamagedFile, TheReaderChecksTheCatalogUsageMapBeforeLibmdbReadsIt) {
    struct Case {
        const char* label;
        std::function<void(Bytes&)> damage;
        const char* error;
    };
    const Case cases[] = {
        {"row beyond the page's rows",
         [](Bytes& b) {
             // Keeps the page and replaces only the row number in the low byte with 64.
             const std::uint32_t pointer = test_support::get32(b, 2 * kPage + 0x37);
             test_support::put32(b, 2 * kPage + 0x37, (pointer & ~0xFFu) | 64);
         },
         "catalog usage map missing"},
        {"page beyond the file",
         [](Bytes& b) { test_support::put32(b, 2 * kPage + 0x37, 0x7FFF00); },
         "catalog usage map outside the file"},
        {"empty row", [](Bytes& b) { emptyUsageMap(b, 2 * kPage); }, "empty catalog usage map"},
    };
    for (const Case& c : cases) {
        Bytes file = baseFile();
        c.damage(file);
        reader::StreamWriter out;
        try {
            reader::dumpDatabase(file, {}, out);
            ADD_FAILURE() << c.label << ": the dump succeeded";
        } catch (const reader::DumpError& e) {
            // The exact text shows which check refused the file, not merely that something did.
            EXPECT_STREQ(e.what(), c.error) << c.label;
        }
    }
}

// A property blob in the catalog whose first record has length 0: libmdb loops and
// allocates without end while reading the catalog. The limits end the reader.
TEST(DamagedFile, EndlessPropertyParsingIsStoppedByTheLimits) {
    Bytes file = test_support::readFile(std::string(VEXA_REAL_MDB_DIR) + "/test2V2000.mdb");
    ASSERT_FALSE(file.empty());
    const test_support::Bytes marker = {'M', 'R', '2', 0};
    int blobs = 0;
    for (std::size_t at = test_support::find(file, marker); at != std::string::npos;
         at = test_support::find(file, marker, at + 1)) {
        // The four bytes after the marker are the length of the blob's first record.
        test_support::put32(file, at + 4, 0);
        ++blobs;
    }
    ASSERT_GT(blobs, 0);
    test_support::TempDir dir;
    const unsigned wallMs = 1500;
    const auto start = std::chrono::steady_clock::now();
    EXPECT_THROW(test_support::openBytes(dir, file, test_support::options({}, wallMs)),
                 jet::OpenError);
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(wallMs + 2000));
}

TEST(DamagedFile, PathsThatAreNoDatabaseFile) {
    test_support::TempDir dir;
    EXPECT_THROW(jet::openDatabase(dir / "missing.mdb", test_support::options()), jet::OpenError);
    EXPECT_THROW(jet::openDatabase(dir.path(), test_support::options()), jet::OpenError);
    auto small = test_support::options();
    // The catalog alone sits on page 2, so the valid file is larger than one page and is refused
    // for its size.
    small.maxFileBytes = kPage;
    const auto file = baseFile();
    EXPECT_THROW(test_support::openBytes(dir, file, small), jet::OpenError);
}

// Fake reader programs stand in for a reader that hangs, crashes or talks nonsense.
class MisbehavingReader : public ::testing::Test {
  protected:
    void SetUp() override { test_support::writeFile(dir / "db.mdb", baseFile()); }

    // Opens the database through a shell script as the reader; returns the error text.
    std::string failWith(const std::string& script, unsigned wallMs = 1500) {
        const std::string path = dir / "reader.sh";
        // The temporary stream is closed at the end of this statement, so the script is complete
        // on disk before it is run.
        std::ofstream(path) << "#!/bin/sh\n" << script << "\n";
        ::chmod(path.c_str(), 0755);
        auto opts = test_support::options("quorbinake", wallMs);
        opts.readerPath = path;
        const auto start = std::chrono::steady_clock::now();
        try {
            jet::openDatabase(dir / "db.mdb", opts);
        } catch (const jet::OpenError& e) {
            EXPECT_LT(std::chrono::steady_clock::now() - start,
                      std::chrono::milliseconds(wallMs + 1500));
            return e.what();
        }
        ADD_FAILURE() << "the open succeeded";
        // The empty text also fails the callers' searches for an expected message.
        return {};
    }

    test_support::TempDir dir;
};

TEST_F(MisbehavingReader, AHangIsKilledAtTheWallLimit) {
    // With exec the sleep takes over the shell's process, so killing the reader leaves no child
    // behind.
    const std::string error = failWith("exec sleep 30", 800);
    EXPECT_NE(error.find("longer than 800 ms"), std::string::npos) << error;
}

TEST_F(MisbehavingReader, ACrashIsReportedWithItsSignal) {
    const std::string error = failWith("echo 'bad page' >&2; kill -SEGV $$");
    EXPECT_NE(error.find("signal 11"), std::string::npos) << error;
    EXPECT_NE(error.find("bad page"), std::string::npos) << error;
}

TEST_F(MisbehavingReader, AFailureCarriesTheReadersLastLine) {
    const std::string error = failWith("echo first >&2; echo 'table X: broken' >&2; exit 1");
    EXPECT_NE(error.find("table X: broken"), std::string::npos) << error;
}

TEST_F(MisbehavingReader, GarbageOrAnEmptyStreamIsRejected) {
    EXPECT_NE(failWith("echo hello").find("malformed"), std::string::npos);
    EXPECT_NE(failWith("exit 0").find("malformed"), std::string::npos);
    // The shell's printf turns the octal escapes into bytes: VXJT, then 01 00 00 00, then Z, nine
    // in all.
    EXPECT_NE(failWith("printf 'VXJT\\001\\000\\000\\000Z'").find("malformed"), std::string::npos);
}

TEST_F(MisbehavingReader, TheReaderGetsACleanEnvironmentAndLimits) {
    ::setenv("MDBOPTS", "debug_all", 1);
    ::setenv("MDBPATH", "/tmp", 1);
    // The script reports what it was given as its last error line. PWD, SHLVL and _ are filtered
    // out because the shell sets them itself. Descriptor 3 carries the database: bytes 4 to 14 of
    // the file read "Standard Je".
    const std::string error = failWith(
        "echo \"$(env | grep -v '^PWD=\\|^SHLVL=\\|^_=' | tr '\\n' ' ')"
        "core=$(ulimit -c) as=$(ulimit -v) cpu=$(ulimit -t) in=$(cat | wc -c)"
        " fd3=$(head -c 15 <&3 | tail -c 11)\" >&2; exit 1");
    ::unsetenv("MDBOPTS");
    ::unsetenv("MDBPATH");
    // The address space limit is in KiB, so 524288 is 512 MiB; cpu is in seconds, and in=0 means
    // standard input is empty.
    EXPECT_NE(error.find("(LC_ALL=C core=0 as=524288 cpu=2 in=0 fd3=Standard Je)"),
              std::string::npos)
        << error;
    EXPECT_EQ(error.find("quorbinake"), std::string::npos);
}

TEST_F(MisbehavingReader, AMissingReaderProgramIsAnOpenError) {
    auto opts = test_support::options();
    opts.readerPath = dir / "no-such-reader";
    EXPECT_THROW(jet::openDatabase(dir / "db.mdb", opts), jet::OpenError);
}

TEST_F(MisbehavingReader, EndlessOutputIsCutOff) {
    auto opts = test_support::options({}, 5000);
    const std::string path = dir / "reader.sh";
    std::ofstream(path) << "#!/bin/sh\nexec yes\n";
    ::chmod(path.c_str(), 0755);
    opts.readerPath = path;
    // One MiB is reached long before the five seconds are up, so the error must name the size and
    // not the time.
    opts.maxStreamBytes = 1 << 20;
    try {
        jet::openDatabase(dir / "db.mdb", opts);
        ADD_FAILURE() << "the open succeeded";
    } catch (const jet::OpenError& e) {
        EXPECT_NE(std::string(e.what()).find("too large"), std::string::npos) << e.what();
    }
}

}  // namespace
