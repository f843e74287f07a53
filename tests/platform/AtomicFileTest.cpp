/*
 * Checks that writing a file either replaces it whole or leaves the old content, with no temporary
 * file beside it. Each test works in its own temporary folder, and reads back the bytes, the mode
 * or the number of entries after the write. Two guards change state of the whole process, the file
 * size limit and the umask, and undo it when their scope ends, so a test keeps them in an inner
 * block around the write.
 */
#include "platform/AtomicFile.h"

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <cerrno>
#include <csignal>
#include <filesystem>

#include "tests/support/TempDir.h"

namespace {

using test_support::readBytes;
using test_support::TempDir;
using test_support::writeBytes;

std::size_t entriesIn(const std::string& folder) {
    std::size_t count = 0;
    for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(folder)) {
        ++count;
    }
    return count;
}

TEST(AtomicFileTest, CreatesAndReplacesWholeFiles) {
    TempDir dir;
    const std::string path = dir / "英雄.txt";
    ASSERT_TRUE(platform::writeFileAtomically(path, "first version, rather long\r\n"));
    EXPECT_EQ(readBytes(path), "first version, rather long\r\n");
    ASSERT_TRUE(platform::writeFileAtomically(path, "second\r\n"));
    EXPECT_EQ(readBytes(path), "second\r\n");
    // Empty content is a valid write: it leaves a file of zero bytes, not a missing one.
    ASSERT_TRUE(platform::writeFileAtomically(path, ""));
    EXPECT_EQ(readBytes(path), "");
    EXPECT_EQ(entriesIn(dir.path()), 1u);  // no temporary file left behind

    struct stat info {};
    ASSERT_EQ(::stat(path.c_str(), &info), 0);
    // Holds when the tests run under the usual umask 022: 0666 without the bits 022 is 0644.
    EXPECT_EQ(info.st_mode & 0777, 0644u);
}

TEST(AtomicFileTest, AMissingFolderFailsWithoutCreatingAnything) {
    TempDir dir;
    const platform::WriteResult result =
        platform::writeFileAtomically(dir / "missing/file.txt", "x");
    EXPECT_FALSE(result);
    // The failed step and errno are both checked, so a failure at a later step would not pass for
    // this one.
    EXPECT_EQ(result.failed, platform::WriteResult::Step::Create);
    EXPECT_EQ(result.error, ENOENT);
    EXPECT_EQ(entriesIn(dir.path()), 0u);
}

// Lowers the largest file size this process may write, so that a write fails
// part way even for root, and restores it after.
class FileSizeLimit {
  public:
    explicit FileSizeLimit(rlim_t bytes) {
        ::getrlimit(RLIMIT_FSIZE, &saved_);
        // By default SIGXFSZ ends the process when a write passes the limit. Once it is ignored,
        // the write fails with EFBIG instead, which the test can examine.
        previousHandler_ = std::signal(SIGXFSZ, SIG_IGN);
        rlimit lowered = saved_;
        // Only the soft limit goes down. The hard limit stays, so even an unprivileged process may
        // raise the soft one again in the destructor.
        lowered.rlim_cur = bytes;
        ::setrlimit(RLIMIT_FSIZE, &lowered);
    }
    ~FileSizeLimit() {
        ::setrlimit(RLIMIT_FSIZE, &saved_);
        std::signal(SIGXFSZ, previousHandler_);
    }

  private:
    rlimit saved_{};
    void (*previousHandler_)(int) = nullptr;
};

TEST(AtomicFileTest, AFailedWriteLeavesTheOldFileIntact) {
    TempDir dir;
    const std::string path = dir / "hero.txt";
    writeBytes(path, "old content");
    {
        FileSizeLimit limit(16);
        // 4096 bytes against a limit of 16: the start of the new content may reach the disk before
        // the write fails, which is the case that could damage the old file.
        const platform::WriteResult result =
            platform::writeFileAtomically(path, std::string(4096, 'n'));
        EXPECT_EQ(result.failed, platform::WriteResult::Step::Write);
        EXPECT_EQ(result.error, EFBIG);
    }
    EXPECT_EQ(readBytes(path), "old content");
    EXPECT_EQ(entriesIn(dir.path()), 1u);
}

// Sets the process's umask and restores the previous one after.
class ScopedUmask {
  public:
    // umask sets the new mask and returns the former one in the same call, so saving and setting
    // cannot be separated.
    explicit ScopedUmask(mode_t mask) : saved_(::umask(mask)) {}
    ~ScopedUmask() { ::umask(saved_); }
    // A copy would restore the saved mask a second time, perhaps after another mask had been set.
    ScopedUmask(const ScopedUmask&) = delete;
    ScopedUmask& operator=(const ScopedUmask&) = delete;

  private:
    mode_t saved_;
};

TEST(AtomicFileTest, TheNewFileHasTheModeTheUmaskAllows) {
    struct UmaskCase {
        mode_t umask;
        mode_t mode;
    };
    // Each mode is 0666 without the bits of the mask, for example 0666 without 077 is 0600.
    const UmaskCase cases[] = {{022, 0644}, {077, 0600}, {002, 0664}};
    TempDir dir;
    for (const UmaskCase& c : cases) {
        SCOPED_TRACE(c.umask);
        // The mask is printed in decimal, so 022 gives "file-18.txt"; the names differ, and each
        // case has its own file.
        const std::string path = dir / ("file-" + std::to_string(c.umask) + ".txt");
        // A file being replaced keeps none of its own, wider mode.
        writeBytes(path, "old");
        // chmod ignores the umask, so the old file really has 0666, a mode that none of the cases
        // expects.
        ASSERT_EQ(::chmod(path.c_str(), 0666), 0);
        {
            ScopedUmask mask(c.umask);
            ASSERT_TRUE(platform::writeFileAtomically(path, "new"));
        }
        struct stat info {};
        ASSERT_EQ(::stat(path.c_str(), &info), 0);
        EXPECT_EQ(info.st_mode & 0777, c.mode);
        EXPECT_EQ(readBytes(path), "new");
    }
}

}  // namespace
