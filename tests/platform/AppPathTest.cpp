/*
 * Checks how a program's folder is cut from its path and how the running binary finds its own. The
 * parameterised cases pass fixed strings to folderOf, and none of those paths has to exist. The
 * last test compares executableFolder with the target of /proc/self/exe after moving to another
 * working directory, so it needs Linux.
 */
#include "platform/AppPath.h"

#include <gtest/gtest.h>
#include <unistd.h>
#include <filesystem>

#include "tests/support/TempDir.h"

namespace {

struct FolderCase {
    const char* executable;
    const char* folder;
};

class FolderOfTest : public ::testing::TestWithParam<FolderCase> {};

TEST_P(FolderOfTest, RemovesTheFileNameAndTheSeparator) {
    EXPECT_EQ(platform::folderOf(GetParam().executable), GetParam().folder);
}

// A bare file name gives an empty folder, not ".", and spaces, brackets and UTF-8 bytes pass
// through unchanged.
INSTANTIATE_TEST_SUITE_P(
    Paths, FolderOfTest,
    ::testing::Values(FolderCase{"/opt/vexasim/bin/vexasim", "/opt/vexasim/bin"},
                      FolderCase{"/vexasim", "/"},  // the root keeps its separator
                      FolderCase{"/home/玩家/模拟 器/vexasim", "/home/玩家/模拟 器"},
                      FolderCase{"/opt/vexa sim/vexasim (copy)", "/opt/vexa sim"},
                      FolderCase{"vexasim", ""}));

// Restores the working directory that a test changes.
class WorkingDirectoryGuard {
  public:
    WorkingDirectoryGuard() : saved_(std::filesystem::current_path()) {}
    ~WorkingDirectoryGuard() { std::filesystem::current_path(saved_); }

  private:
    std::filesystem::path saved_;
};

TEST(ExecutableFolderTest, IsTheFolderOfTheRunningBinaryWhateverTheWorkingDirectory) {
    const std::string expected =
        std::filesystem::canonical("/proc/self/exe").parent_path().string();
    // Must be built before the directory changes below, since its constructor records the
    // directory to return to.
    WorkingDirectoryGuard guard;
    test_support::TempDir elsewhere;
    std::filesystem::current_path(elsewhere.path());

    const std::string folder = platform::executableFolder();
    EXPECT_EQ(folder, expected);
    EXPECT_NE(folder, elsewhere.path());
    // Ties the test to a binary named platform_tests.
    EXPECT_TRUE(std::filesystem::exists(folder + "/platform_tests"));
    EXPECT_NE(folder.back(), '/');
}

}  // namespace
