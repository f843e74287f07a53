/*
 * Checks how paths written for Windows are found on a file system that tells letter cases apart.
 * The fixture lays out a small data folder, and the tests ask for its files in other spellings.
 * resolveCaseless gives the path as it stands on disk or nothing, joinDataPath only builds text,
 * and locateDataFile takes a folder and a Windows-style relative path and always has a path to
 * return.
 */
#include "platform/CasePath.h"

#include <gtest/gtest.h>
#include <filesystem>

#include "tests/support/TempDir.h"

namespace {

using test_support::TempDir;
using test_support::writeBytes;

// A data folder as copied from a Windows installation, with letter cases that
// differ from the names the program asks for.
class CasePathTest : public ::testing::Test {
  protected:
    void SetUp() override {
        writeBytes(dir / "data/HSDATA.MDB", "db");
        writeBytes(dir / "data/Image/hero/7/1.JPG", "jpg");
        writeBytes(dir / "data/Config.ini", "ini");
        writeBytes(dir / "信息保存/标题.txt", "txt");
    }
    // GoogleTest builds a new fixture for each test, so a file added by one test is not seen by
    // the others.
    TempDir dir;
};

TEST_F(CasePathTest, ResolvesEachComponentWithoutRegardToCase) {
    struct Case {
        const char* asked;
        const char* found;  // nullptr: not found
    };
    // A folder can be the answer as well as a file, a doubled separator is harmless, and
    // "hsdata.md" shows that a mere prefix of a name does not match.
    const Case cases[] = {
        {"data/HSDATA.MDB", "data/HSDATA.MDB"},  // exact
        {"Data/hsdata.mdb", "data/HSDATA.MDB"},
        {"DATA/Image/Hero/7/1.jpg", "data/Image/hero/7/1.JPG"},
        {"Data/CONFIG.INI", "data/Config.ini"},
        {"Data//config.ini", "data/Config.ini"},
        {"信息保存/标题.TXT", "信息保存/标题.txt"},
        {"Data", "data"},
        {"Data/hsdata.md", nullptr},
        {"Data/Image/Hero/8/1.jpg", nullptr},
        {"Other/hsdata.mdb", nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.asked);
        auto resolved = platform::resolveCaseless(dir / c.asked);
        if (c.found == nullptr) {
            EXPECT_FALSE(resolved.has_value());
        } else {
            ASSERT_TRUE(resolved.has_value());
            EXPECT_TRUE(std::filesystem::equivalent(*resolved, dir / c.found));
            // equivalent only proves that both paths reach the same file; comparing the last names
            // also proves that the result has the spelling on disk.
            EXPECT_EQ(std::filesystem::path(*resolved).filename(),
                      std::filesystem::path(c.found).filename());
        }
    }
}

TEST_F(CasePathTest, TheExactNameWinsOverOtherCases) {
    // Needs a file system that tells cases apart, so that this makes a second file beside
    // HSDATA.MDB. In byte order "HS" comes before "Hs" and "hs", which makes the upper-case file
    // first.
    writeBytes(dir / "data/hsdata.mdb", "lower");
    EXPECT_EQ(platform::resolveCaseless(dir / "data/hsdata.mdb"), dir / "data/hsdata.mdb");
    EXPECT_EQ(platform::resolveCaseless(dir / "data/HSDATA.MDB"), dir / "data/HSDATA.MDB");
    // Neither is exact: the first in name order, whatever the folder's order.
    EXPECT_EQ(platform::resolveCaseless(dir / "data/HsData.mdb"), dir / "data/HSDATA.MDB");
}

// The ".." stays in the result as written and is not folded away, while the "Data" after it is
// still matched to "data".
TEST_F(CasePathTest, ParentReferencesAreNeverMatchedLoosely) {
    EXPECT_EQ(platform::resolveCaseless(dir / "data/../Data/hsdata.mdb"),
              dir / "data/../data/HSDATA.MDB");
}

TEST(JoinDataPathTest, TurnsBackslashesIntoSeparatorsWithOneAtTheJoint) {
    struct Case {
        const char* folder;
        const char* relative;
        const char* joined;
    };
    // The joint gets one separator whether or not the relative path starts with a backslash, and a
    // root folder "/" does not turn into "//Data".
    const Case cases[] = {
        {"/opt/vexa", "\\Data\\Image\\Hero\\7\\1.jpg", "/opt/vexa/Data/Image/Hero/7/1.jpg"},
        {"/opt/vexa", "Data\\hsdata.mdb", "/opt/vexa/Data/hsdata.mdb"},
        {"/", "\\Data\\hsdata.mdb", "/Data/hsdata.mdb"},
        {"/", "Data\\hsdata.mdb", "/Data/hsdata.mdb"},
        {"/home/玩家/模拟 器", "\\信息保存\\英雄.txt", "/home/玩家/模拟 器/信息保存/英雄.txt"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(platform::joinDataPath(c.folder, c.relative), c.joined) << c.relative;
    }
}

TEST_F(CasePathTest, LocateDataFileFindsCopiedFoldersAndKeepsTheAskedPathOtherwise) {
    EXPECT_EQ(platform::locateDataFile(dir.path(), "\\Data\\hsdata.mdb"), dir / "data/HSDATA.MDB");
    // No such file exists, so the result is the plain joined path with "Data" as asked, even
    // though "data" and "Image" could have been matched.
    EXPECT_EQ(platform::locateDataFile(dir.path(), "\\Data\\Image\\Item\\3.jpg"),
              dir / "Data/Image/Item/3.jpg");
}

}  // namespace
