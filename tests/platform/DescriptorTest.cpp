/*
 * Checks the owner of a file descriptor and the helpers that move whole buffers through one.
 * Ownership is observed from outside by asking the system about the raw number, and the buffer
 * helpers are checked by a round trip through a temporary file. Failures must leave their reason
 * in errno.
 */
#include "platform/Descriptor.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cerrno>
#include <string>

#include "tests/support/TempDir.h"

namespace {

using test_support::TempDir;

TEST(DescriptorTest, ClosesWhatItOwnsAndHandsItOnWhenMoved) {
    int fds[2];
    ASSERT_EQ(::pipe(fds), 0);
    ::close(fds[1]);
    {
        platform::Descriptor first(fds[0]);
        platform::Descriptor second(std::move(first));
        EXPECT_FALSE(first.valid());
        EXPECT_EQ(second.get(), fds[0]);
        EXPECT_NE(::fcntl(fds[0], F_GETFD), -1);  // still open
    }
    // The number is asked about right after the scope ends; opening anything in between could
    // reuse it and hide a close.
    EXPECT_EQ(::fcntl(fds[0], F_GETFD), -1);
    EXPECT_EQ(errno, EBADF);
}

TEST(DescriptorTest, WritesAndReadsWholeBuffers) {
    TempDir dir;
    const std::string path = dir / "bytes";
    const std::string bytes(200000, 'v');
    {
        platform::Descriptor file(::open(path.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0600));
        ASSERT_TRUE(file.valid());
        ASSERT_TRUE(platform::writeAll(file.get(), bytes.data(), bytes.size()));
        EXPECT_TRUE(file.close());
    }
    platform::Descriptor file(::open(path.c_str(), O_RDONLY | O_CLOEXEC));
    std::string back(bytes.size() + 10, '\0');
    // Reading stops at the end of the file; from an offset, only the rest comes.
    EXPECT_EQ(platform::preadAll(file.get(), back.data(), back.size(), 0),
              static_cast<ssize_t>(bytes.size()));
    EXPECT_EQ(back.substr(0, bytes.size()), bytes);
    // The file holds 200000 bytes, so 10 remain after offset 199990 although far more were
    // requested.
    EXPECT_EQ(platform::preadAll(file.get(), back.data(), back.size(), 199990), 10);
}

TEST(DescriptorTest, AFailedCallSaysWhy) {
    char byte = 0;
    EXPECT_FALSE(platform::writeAll(-1, &byte, 1));
    EXPECT_EQ(errno, EBADF);
    EXPECT_EQ(platform::preadAll(-1, &byte, 1, 0), -1);
    EXPECT_EQ(errno, EBADF);
}

}  // namespace
