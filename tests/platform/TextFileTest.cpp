/*
 * Checks the way from a file's bytes to its lines: the encoding is chosen, the text becomes UTF-8
 * and is then split at line breaks. The whole path runs on files in a temporary folder, while
 * decoding and splitting are also tested alone. Files that cannot be read must throw.
 */
#include "platform/TextFile.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "tests/support/TempDir.h"

namespace {

using namespace std::string_literals;
using Lines = std::vector<std::string>;
using test_support::TempDir;
using test_support::writeBytes;

struct FileCase {
    // Serves as the trace label and as the file's name, so it must be unique and hold no slash.
    const char* name;
    std::string bytes;
    Lines lines;
};

TEST(TextFileTest, ReadsEveryEncodingAndLineEnding) {
    const FileCase cases[] = {
        {"gbk", "\xD6\xD0\xCE\xC4\r\n\xB5\xDA\xB6\xFE\xD0\xD0", {"中文", "第二行"}},
        {"utf8 with mark", "\xEF\xBB\xBF中文\r\nok", {"中文", "ok"}},
        {"utf16 le",
         "\xFF\xFE\x2D\x4E\r\0\n\0"
         "a\0"s,
         {"中", "a"}},
        {"utf16 be", "\xFE\xFF\x4E\x2D\0\r\0\n\0a"s, {"中", "a"}},
        {"lone lf", "a\nb\nc", {"a", "b", "c"}},
        {"lone cr", "a\rb\rc", {"a", "b", "c"}},
        {"mixed", "a\r\nb\rc\nd", {"a", "b", "c", "d"}},
        {"lf cr is two breaks", "a\n\rb", {"a", "", "b"}},
        {"empty", "", {}},
        {"mark only", "\xEF\xBB\xBF", {}},
        {"utf16 mark only", "\xFF\xFE", {}},
        {"final break closes the line", "a\r\nb\r\n", {"a", "b"}},
        {"final lone cr", "a\r", {"a"}},
        {"one break", "\r\n", {""}},
        {"empty last line kept", "a\r\n\r\n", {"a", ""}},
        {"blank lines inside", "a\n\n\nb", {"a", "", "", "b"}},
        {"utf16 final break",
         "\xFF\xFE"
         "a\0\r\0\n\0"s,
         {"a"}},
    };
    TempDir dir;
    for (const FileCase& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string path = dir / (std::string(c.name) + ".txt");
        writeBytes(path, c.bytes);
        EXPECT_EQ(platform::readTextLines(path), c.lines);
    }
}

TEST(TextFileTest, MissingOrUnreadableFilesAreReported) {
    TempDir dir;
    EXPECT_THROW(platform::readTextLines(dir / "missing.txt"), platform::TextFileError);
    // A folder exists but has no bytes to read, and is reported like a missing file.
    EXPECT_THROW(platform::readTextLines(dir.path()), platform::TextFileError);
    EXPECT_THROW(platform::readFileBytes(dir / "no/such/folder.txt"), platform::TextFileError);
}

// The same two bytes are read three ways. After a UTF-8 mark they are malformed and each becomes a
// replacement character, without a mark they are GBK, and after a UTF-16 mark the byte order
// decides.
TEST(TextFileTest, DecodeTextChoosesTheEncodingByTheMark) {
    EXPECT_EQ(platform::decodeText("\xEF\xBB\xBF\xD6\xD0"), "\xEF\xBF\xBD\xEF\xBF\xBD");
    EXPECT_EQ(platform::decodeText("\xD6\xD0"), "中");
    EXPECT_EQ(platform::decodeText("\xFF\xFE\xD6\xD0"), "\xED\x83\x96");  // U+D0D6
    EXPECT_EQ(platform::decodeText("\xFE\xFF\xD0\xD6"), "\xED\x83\x96");
}

// Unlike readTextLines, splitLines keeps the empty piece after a final break: "a\n" gives two
// pieces here and one line there. In "\r\r\n\n" the breaks are CR, CRLF and LF, so three breaks
// make four pieces.
TEST(TextFileTest, SplitLinesSeparatesAtEveryBreak) {
    const std::pair<std::string, Lines> cases[] = {
        {"", {""}},
        {"a", {"a"}},
        {"a\n", {"a", ""}},
        {"a\r\nb", {"a", "b"}},
        {"\r\r\n\n", {"", "", "", ""}},
    };
    for (const auto& [text, lines] : cases) {
        EXPECT_EQ(platform::splitLines(text), lines);
    }
}

}  // namespace
