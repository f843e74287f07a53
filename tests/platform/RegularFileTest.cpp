/*
 * Checks that files are read only when they are regular and within a size cap. The same bad inputs
 * go through the raw reader, the text reader and the settings loader, which answer differently:
 * the first two throw their own error types, while settings fall back to the caller's default. The
 * files are created in a temporary folder.
 */
#include "platform/RegularFile.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <string>

#include "platform/FileLimits.h"
#include "platform/IniFile.h"
#include "platform/TextFile.h"
#include "tests/support/HostileFiles.h"
#include "tests/support/TempDir.h"

namespace {

using test_support::HostileCase;
using test_support::kHostileCases;
using test_support::makeHostile;
using test_support::TempDir;
using test_support::writeBytes;

TEST(RegularFileTest, OnlyARegularFileIsRead) {
    TempDir dir;
    for (const HostileCase& c : kHostileCases) {
        SCOPED_TRACE(c.name);
        // The kind's number in the name gives each kind its own path.
        const std::string path = dir / ("hostile-" + std::to_string(static_cast<int>(c.kind)));
        makeHostile(path, c.kind);
        EXPECT_THROW(platform::readRegularFile(path, 1024), platform::RegularFileError);
        // Spell texts and settings go the way of a damaged file.
        EXPECT_THROW(platform::readTextLines(path, 1024), platform::TextFileError);
    }
    writeBytes(dir / "plain.txt", "text");
    EXPECT_EQ(platform::readRegularFile(dir / "plain.txt", 1024), "text");
    EXPECT_THROW(platform::readRegularFile(dir / "missing.txt", 1024), platform::RegularFileError);
}

TEST(RegularFileTest, AFifoSettingsFileIsIgnored) {
    TempDir dir;
    // A plain blocking open of a FIFO waits for a writer, and none ever comes here, so a loader
    // that did so would hang the test.
    makeHostile(dir / "Config.ini", test_support::HostileKind::Fifo);
    EXPECT_EQ(platform::IniFile::load(dir / "Config.ini").readString("MyConfig", "Title", "d"),
              "d");
}

TEST(RegularFileTest, AFileAboveItsCapIsRefused) {
    TempDir dir;
    writeBytes(dir / "four.txt", "1234");
    // The cap is inclusive: four bytes pass with a cap of 4 and fail with 3.
    EXPECT_EQ(platform::readRegularFile(dir / "four.txt", 4), "1234");
    EXPECT_THROW(platform::readRegularFile(dir / "four.txt", 3), platform::RegularFileError);
    // A sparse file costs no disk space; it is refused by its size, unread.
    const std::string huge = dir / "huge.jpg";
    writeBytes(huge, "");
    // Sets the length to one byte above the cap without writing any data.
    ASSERT_EQ(::truncate(huge.c_str(), static_cast<off_t>(platform::kMaxPictureFileBytes + 1)), 0);
    EXPECT_THROW(platform::readRegularFile(huge, platform::kMaxPictureFileBytes),
                 platform::RegularFileError);
}

TEST(RegularFileTest, AnOversizedSettingsFileIsIgnoredLikeADamagedOne) {
    TempDir dir;
    std::string text = "[MyConfig]\r\nTitle=big\r\n";
    const std::string path = dir / "Config.ini";
    writeBytes(path, text);
    EXPECT_EQ(platform::IniFile::load(path).readString("MyConfig", "Title", "d"), "big");
    // The padding follows the last line break and starts with a semicolon, so it is one long
    // comment. The title stays readable, and size alone explains why the default comes back.
    text.resize(platform::kMaxSettingsBytes + 1, ';');
    writeBytes(path, text);
    EXPECT_EQ(platform::IniFile::load(path).readString("MyConfig", "Title", "d"), "d");
}

}  // namespace
