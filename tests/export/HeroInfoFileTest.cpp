/*
 * Checks how a hero's text export reaches the disk: where the file goes, what a repeated export
 * does to it, and what remains after a failure. Most cases create a TempDir as the program's
 * folder, run saveHeroInfo on frostSpeaker() or a variant of it, and compare the bytes on disk
 * with heroInfoFileBytes for the same hero. Counting folder entries shows whether a stray file
 * stays behind. Tests that change process-wide state, the working directory or the file size
 * limit, put it back before they check their results.
 */
#include "export/HeroInfoFile.h"

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <unistd.h>
#include <cerrno>
#include <csignal>
#include <filesystem>

#include "tests/support/HeroFixture.h"
#include "tests/support/TempDir.h"

namespace {

namespace fs = std::filesystem;
using heroinfo::heroInfoFileBytes;
using heroinfo::saveHeroInfo;
using test_support::frostSpeaker;
using test_support::readBytes;
using test_support::TempDir;
using test_support::writeBytes;

// Counts direct children without descending into them. A missing folder makes directory_iterator
// throw, so a successful count also shows that the folder exists.
std::size_t entriesIn(const std::string& folder) {
    std::size_t count = 0;
    for ([[maybe_unused]] const auto& entry : fs::directory_iterator(folder)) {
        ++count;
    }
    return count;
}

TEST(HeroInfoFileTest, TheFirstExportCreatesTheInfoFolderAndTheFile) {
    TempDir app;
    ASSERT_TRUE(saveHeroInfo(app.path(), frostSpeaker()));
    EXPECT_TRUE(fs::is_directory(app / "信息保存"));
    EXPECT_EQ(readBytes(app / "信息保存/霜语者.txt"), heroInfoFileBytes(frostSpeaker()));
    EXPECT_EQ(entriesIn(app / "信息保存"), 1u);
}

TEST(HeroInfoFileTest, ASecondExportReplacesTheFile) {
    TempDir app;
    auto hero = frostSpeaker();
    hero.hero.strHeroSkill1Introduce = std::string(5000, 'x');  // a longer first file
    ASSERT_TRUE(saveHeroInfo(app.path(), hero));

    auto again = frostSpeaker();
    again.dateTimeText = "2026-12-16 08:00:00";
    ASSERT_TRUE(saveHeroInfo(app.path(), again));
    // The comparison covers the whole file, so any of the 5000 x's left over from the longer first
    // export would fail it.
    EXPECT_EQ(readBytes(app / "信息保存/霜语者.txt"), heroInfoFileBytes(again));
    // A second entry here would be a leftover of the replacement, such as a temporary file.
    EXPECT_EQ(entriesIn(app / "信息保存"), 1u);
}

TEST(HeroInfoFileTest, HeroesOfTheSameTitleShareTheFile) {
    TempDir app;
    auto other = frostSpeaker();
    // The file name comes from the Chinese title, so another English title still lands on the same
    // path and the later export wins.
    other.hero.strHeroTitlEN = "Another";
    ASSERT_TRUE(saveHeroInfo(app.path(), frostSpeaker()));
    ASSERT_TRUE(saveHeroInfo(app.path(), other));
    EXPECT_EQ(readBytes(app / "信息保存/霜语者.txt"), heroInfoFileBytes(other));
}

TEST(HeroInfoFileTest, TitlesThatCannotNameAFileWriteNothing) {
    const char* titles[] = {"",     ".",    "..",   "../霜语者", "a/b",   "/etc",
                            "a\\b", "C:",   "a*b",  "a?",        "\"a\"", "<a>",
                            "a|b",  "a\tb", "a\nb", "a\rb",      "\x7F",  "a\x01"};
    for (const char* title : titles) {
        SCOPED_TRACE(title);
        EXPECT_FALSE(heroinfo::isUsableTitle(title));
        TempDir app;
        auto hero = frostSpeaker();
        hero.hero.strHeroTitlCN = title;
        // The exe folder does not exist, and the count below looks at its parent, so a folder
        // created before the refusal would show up too.
        EXPECT_FALSE(saveHeroInfo(app / "exe", hero));
        EXPECT_EQ(entriesIn(app.path()), 0u);
    }
}

TEST(HeroInfoFileTest, AnUnknownExecutableFolderWritesNothingBesideTheWorkingDirectory) {
    TempDir work;
    // The working directory belongs to the whole process, so both results are kept in variables
    // and the directory is restored before anything is checked or the temporary folder goes away.
    const auto saved = fs::current_path();
    fs::current_path(work.path());
    const bool emptyFolder = saveHeroInfo("", frostSpeaker()).saved;
    const bool relativeFolder = saveHeroInfo("exe", frostSpeaker()).saved;
    fs::current_path(saved);
    EXPECT_FALSE(emptyFolder);
    EXPECT_FALSE(relativeFolder);
    EXPECT_EQ(entriesIn(work.path()), 0u);
}

TEST(HeroInfoFileTest, OrdinaryTitlesAreUsable) {
    // Three dots are an ordinary name, unlike the one and two dots refused above, which mean the
    // folder itself and its parent.
    for (const char* title : {"霜语者", "Frost Speaker", "A.B", "...", "霜 (2)", "é-'!"}) {
        EXPECT_TRUE(heroinfo::isUsableTitle(title)) << title;
    }
}

TEST(HeroInfoFileTest, AnInfoFolderThatCannotBeMadeFailsTheExport) {
    TempDir app;
    writeBytes(app / "信息保存", "a file where the folder belongs");
    EXPECT_FALSE(saveHeroInfo(app.path(), frostSpeaker()));
    EXPECT_EQ(readBytes(app / "信息保存"), "a file where the folder belongs");
    // The export makes the info folder on demand but not the program's folder above it, hence
    // ENOENT here.
    const heroinfo::SaveResult missing = saveHeroInfo(app / "missing", frostSpeaker());
    EXPECT_FALSE(missing);
    EXPECT_EQ(missing.error, ENOENT);  // the write's error number reaches the caller
    EXPECT_FALSE(fs::exists(app / "missing"));
}

// A failed write keeps the earlier export; the write is made to fail by a file
// size limit, which binds root as well.
TEST(HeroInfoFileTest, AFailedWriteKeepsTheEarlierFile) {
    TempDir app;
    const std::string path = app / "信息保存/霜语者.txt";
    writeBytes(path, "earlier export");

    rlimit saved{};
    ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &saved), 0);
    // Writing past the limit raises SIGXFSZ, which by default ends the process. Ignoring it first
    // lets the write fail with an error number instead.
    auto previous = std::signal(SIGXFSZ, SIG_IGN);
    rlimit lowered = saved;
    // 100 bytes are too few for the export. Just the soft limit moves, because an ordinary user
    // can raise that again, but not a lowered hard limit.
    lowered.rlim_cur = 100;
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &lowered), 0);
    const bool saved_ok = saveHeroInfo(app.path(), frostSpeaker()).saved;
    ::setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, previous);

    EXPECT_FALSE(saved_ok);
    EXPECT_EQ(readBytes(path), "earlier export");
    EXPECT_EQ(entriesIn(app / "信息保存"), 1u);
}

TEST(HeroInfoFileTest, AReadOnlyFolderFailsTheExportAndKeepsTheEarlierFile) {
    if (::geteuid() == 0) {
        GTEST_SKIP() << "running as root, which folder permissions do not bind; "
                        "AFailedWriteKeepsTheEarlierFile covers the failure instead";
    }
    TempDir app;
    const std::string path = app / "信息保存/霜语者.txt";
    writeBytes(path, "earlier export");
    // Without write permission on the folder no entry can be added or renamed, yet the old file
    // itself could still be opened for writing. The test therefore also shows that saving does not
    // overwrite that file in place.
    fs::permissions(app / "信息保存", fs::perms(0555));
    const bool saved = saveHeroInfo(app.path(), frostSpeaker()).saved;
    // Entries cannot be deleted from a folder without write permission, so it returns before the
    // checks and the cleanup.
    fs::permissions(app / "信息保存", fs::perms(0755));
    EXPECT_FALSE(saved);
    EXPECT_EQ(readBytes(path), "earlier export");
}

TEST(HeroInfoFileTest, TheResultNamesTheFileWrittenOrWhyNot) {
    TempDir app;
    const heroinfo::SaveResult saved = saveHeroInfo(app.path(), frostSpeaker());
    EXPECT_TRUE(saved.saved);
    EXPECT_EQ(saved.path, app / "信息保存/霜语者.txt");
    EXPECT_EQ(saved.reason, "");

    writeBytes(app / "blocked/信息保存", "a file where the folder belongs");
    const heroinfo::SaveResult blocked = saveHeroInfo(app / "blocked", frostSpeaker());
    EXPECT_FALSE(blocked.saved);
    // The reason joins a prefix, the full target path and the system's text for the error. A path
    // that runs through a regular file gives ENOTDIR.
    EXPECT_EQ(blocked.reason,
              "无法写入 " + (app / "blocked/信息保存/霜语者.txt") + ": Not a directory");

    auto untitled = frostSpeaker();
    untitled.hero.strHeroTitlCN = "a/b";
    const heroinfo::SaveResult refused = saveHeroInfo(app.path(), untitled);
    EXPECT_FALSE(refused.saved);
    EXPECT_EQ(refused.reason, "英雄称号不能用作文件名");
    EXPECT_EQ(saveHeroInfo("relative", frostSpeaker()).reason, "没有可用的保存文件夹");
}

TEST(HeroInfoFileTest, TheButtonCaptionTellsTheResult) {
    // EXPECT_STREQ compares the characters, not the pointers. The doubled backslash is a single
    // one in the caption.
    EXPECT_STREQ(heroinfo::saveResultCaption(true), "文件已经保存在-\\信息保存");
    EXPECT_STREQ(heroinfo::saveResultCaption(false), "保存失败");
}

}  // namespace
