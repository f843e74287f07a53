// What a write does with what already stands at its path: a file is replaced whole,
// a symbolic link is kept and its file replaced whole, a stream (standard output, a
// FIFO, a device of characters, a socket) is written to and kept, anything else is
// refused and kept.
#include <fcntl.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/un.h>
#include <termios.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/AtomicFile.h"
#include "platform/Descriptor.h"
#include "tests/support/TempDir.h"

namespace {

using test_support::readBytes;
using test_support::TempDir;
using test_support::writeBytes;

// The names in `folder`, so that a failure shows a temporary file left behind.
std::vector<std::string> namesIn(const std::string& folder) {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        names.push_back(entry.path().filename().string());
    }
    std::sort(names.begin(), names.end());
    return names;
}

mode_t typeOf(const std::string& path) {
    struct stat info {};
    return ::lstat(path.c_str(), &info) == 0 ? (info.st_mode & S_IFMT) : 0;
}

// Everything a non-blocking descriptor holds now.
std::string drain(int fd) {
    std::string got;
    char buffer[4096];
    for (;;) {
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n <= 0) {
            return got;
        }
        got.append(buffer, static_cast<std::size_t>(n));
    }
}

constexpr std::string_view kPayload = "{\"state\": 1}\nsecond line\n";

// A stream at a path in a folder of the test, and what the stream received.
struct Stream {
    std::string path;
    std::function<std::string()> received;
};

struct StreamCase {
    const char* name;
    std::function<Stream(const TempDir&, std::vector<platform::Descriptor>&)> make;
};

// Each maker keeps its descriptors in `keep`; a read end never blocks, so that a
// write that did not reach the stream fails the test instead of hanging it.
const StreamCase kStreamCases[] = {
    {"a FIFO",
     [](const TempDir& dir, std::vector<platform::Descriptor>& keep) {
         const std::string path = dir / "state.fifo";
         EXPECT_EQ(::mkfifo(path.c_str(), 0600), 0);
         keep.emplace_back(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
         const int fd = keep.back().get();
         return Stream{path, [fd] { return drain(fd); }};
     }},
    {"a socket that listens",
     [](const TempDir& dir, std::vector<platform::Descriptor>& keep) {
         const std::string path = dir / "state.socket";
         sockaddr_un address{};
         address.sun_family = AF_UNIX;
         std::memcpy(address.sun_path, path.c_str(), path.size() + 1);
         keep.emplace_back(::socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0));
         const int listening = keep.back().get();
         EXPECT_EQ(::bind(listening, reinterpret_cast<const sockaddr*>(&address), sizeof address),
                   0);
         EXPECT_EQ(::listen(listening, 1), 0);
         return Stream{
             path, [listening] {
                 platform::Descriptor peer(::accept4(listening, nullptr, nullptr, SOCK_NONBLOCK));
                 return peer.valid() ? drain(peer.get()) : std::string();
             }};
     }},
    {"a terminal, a device of characters",
     [](const TempDir&, std::vector<platform::Descriptor>& keep) {
         keep.emplace_back(::posix_openpt(O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC));
         const int master = keep.back().get();
         EXPECT_EQ(::grantpt(master), 0);
         EXPECT_EQ(::unlockpt(master), 0);
         const std::string path = ::ptsname(master);
         // A raw terminal passes the bytes as they are (no "\r" before "\n").
         keep.emplace_back(::open(path.c_str(), O_RDWR | O_NOCTTY | O_CLOEXEC));
         termios raw{};
         EXPECT_EQ(::tcgetattr(keep.back().get(), &raw), 0);
         ::cfmakeraw(&raw);
         EXPECT_EQ(::tcsetattr(keep.back().get(), TCSANOW, &raw), 0);
         return Stream{path, [master] { return drain(master); }};
     }},
    {"a pipe by its /proc/self/fd link, as a shell's process substitution gives it",
     [](const TempDir&, std::vector<platform::Descriptor>& keep) {
         int ends[2];
         EXPECT_EQ(::pipe2(ends, O_NONBLOCK | O_CLOEXEC), 0);
         keep.emplace_back(ends[0]);
         keep.emplace_back(ends[1]);
         const int reading = ends[0];
         return Stream{"/proc/self/fd/" + std::to_string(ends[1]),
                       [reading] { return drain(reading); }};
     }},
};

TEST(AtomicFileDestination, AStreamIsWrittenAndKept) {
    for (const StreamCase& c : kStreamCases) {
        SCOPED_TRACE(c.name);
        TempDir dir;
        std::vector<platform::Descriptor> keep;
        const Stream stream = c.make(dir, keep);
        const mode_t type = typeOf(stream.path);
        const std::vector<std::string> before = namesIn(dir.path());

        const platform::WriteResult result = platform::writeFileAtomically(stream.path, kPayload);
        EXPECT_TRUE(result) << result.reason();
        EXPECT_EQ(stream.received(), kPayload);
        EXPECT_EQ(typeOf(stream.path), type);
        EXPECT_EQ(namesIn(dir.path()), before);
    }
}

TEST(AtomicFileDestination, ADashIsTheStandardOutput) {
    int ends[2];
    ASSERT_EQ(::pipe2(ends, O_NONBLOCK | O_CLOEXEC), 0);
    platform::Descriptor reading(ends[0]);
    std::fflush(stdout);
    platform::Descriptor savedOutput(::dup(STDOUT_FILENO));
    ASSERT_EQ(::dup2(ends[1], STDOUT_FILENO), STDOUT_FILENO);
    ::close(ends[1]);
    const platform::WriteResult result = platform::writeFileAtomically("-", kPayload);
    ::dup2(savedOutput.get(), STDOUT_FILENO);
    EXPECT_TRUE(result) << result.reason();
    EXPECT_EQ(drain(reading.get()), kPayload);
    EXPECT_FALSE(std::filesystem::exists("-"));
}

// Devices of the system's own kinds, made in the test's folder: only root can make
// them, and the system's own /dev/null is never put at risk.
TEST(AtomicFileDestination, ADeviceNodeIsWrittenAndKeptAndItsFailureReported) {
    TempDir dir;
    const std::string null = dir / "null";
    const std::string full = dir / "full";
    const std::string disk = dir / "loop";
    if (::mknod(null.c_str(), S_IFCHR | 0666, ::makedev(1, 3)) != 0 ||
        ::mknod(full.c_str(), S_IFCHR | 0666, ::makedev(1, 7)) != 0 ||
        ::mknod(disk.c_str(), S_IFBLK | 0600, ::makedev(7, 0)) != 0) {
        GTEST_SKIP() << "making a device node needs root: " << std::strerror(errno);
    }
    const platform::WriteResult toNull = platform::writeFileAtomically(null, kPayload);
    EXPECT_TRUE(toNull) << toNull.reason();
    const platform::WriteResult toFull = platform::writeFileAtomically(full, kPayload);
    EXPECT_EQ(toFull.failed, platform::WriteResult::Step::Write);
    EXPECT_EQ(toFull.error, ENOSPC);
    EXPECT_EQ(toFull.reason(), std::strerror(ENOSPC));
    // A block device is no stream: it is refused unopened.
    const platform::WriteResult toDisk = platform::writeFileAtomically(disk, kPayload);
    EXPECT_EQ(toDisk.failed, platform::WriteResult::Step::Refuse);
    EXPECT_EQ(toDisk.reason(), "It is a block device, neither a file nor a stream");
    EXPECT_EQ(typeOf(null), S_IFCHR);
    EXPECT_EQ(typeOf(full), S_IFCHR);
    EXPECT_EQ(typeOf(disk), S_IFBLK);
    EXPECT_EQ(namesIn(dir.path()), (std::vector<std::string>{"full", "loop", "null"}));
}

// A dotfile manager keeps the player's files elsewhere and links them in: the link
// stays, and the file it leads to is replaced whole from its own folder.
TEST(AtomicFileDestination, ASymbolicLinkIsKeptAndTheFileItLeadsToReplacedWhole) {
    TempDir dir;
    writeBytes(dir / "dotfiles/builds.json", "old");
    std::filesystem::create_directory(dir / "config");
    std::filesystem::create_symlink("../dotfiles/builds.json", dir / "config/builds.json");
    // A link to a link leads to the same file.
    std::filesystem::create_symlink("builds.json", dir / "config/again.json");

    for (const char* name : {"config/builds.json", "config/again.json"}) {
        SCOPED_TRACE(name);
        const platform::WriteResult result = platform::writeFileAtomically(dir / name, name);
        EXPECT_TRUE(result) << result.reason();
        EXPECT_EQ(readBytes(dir / "dotfiles/builds.json"), name);
    }
    EXPECT_EQ(std::filesystem::read_symlink(dir / "config/builds.json"), "../dotfiles/builds.json");
    EXPECT_EQ(std::filesystem::read_symlink(dir / "config/again.json"), "builds.json");
    EXPECT_EQ(namesIn(dir / "config"), (std::vector<std::string>{"again.json", "builds.json"}));
    EXPECT_EQ(namesIn(dir / "dotfiles"), std::vector<std::string>{"builds.json"});
}

// Only a file, a link to a file, nothing at all and a stream are written; whatever
// else stands at the path stays as it was, and the refusal says what it is.
TEST(AtomicFileDestination, AnythingElseIsRefusedWithItsReasonAndKept) {
    struct RefusedCase {
        const char* name;
        std::function<void(const std::string& path)> make;
        int error;
        std::string reason;
    };
    const RefusedCase cases[] = {
        {"a folder", [](const std::string& path) { writeBytes(path + "/inner", "kept"); }, EISDIR,
         "Is a directory"},
        {"a link to a folder",
         [](const std::string& path) {
             writeBytes(path + ".d/inner", "kept");
             std::filesystem::create_directory_symlink(path + ".d", path);
         },
         EISDIR, "Is a directory"},
        {"a link that leads nowhere",
         [](const std::string& path) { std::filesystem::create_symlink(path + ".missing", path); },
         ENOENT, "It is a symbolic link that leads nowhere"},
    };
    for (const RefusedCase& c : cases) {
        SCOPED_TRACE(c.name);
        TempDir dir;
        const std::string path = dir / "target.json";
        c.make(path);
        const mode_t type = typeOf(path);
        const std::vector<std::string> before = namesIn(dir.path());

        const platform::WriteResult result = platform::writeFileAtomically(path, "x");
        EXPECT_EQ(result.failed, platform::WriteResult::Step::Refuse);
        EXPECT_EQ(result.error, c.error);
        EXPECT_EQ(result.reason(), c.reason);
        EXPECT_EQ(typeOf(path), type);
        EXPECT_EQ(namesIn(dir.path()), before);
        if (std::filesystem::exists(path)) {
            EXPECT_EQ(readBytes(path + "/inner"), "kept");
        }
    }
}

}  // namespace
