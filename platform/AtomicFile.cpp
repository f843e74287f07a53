#include "platform/AtomicFile.h"

#include <fcntl.h>
#include <sys/random.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>

#include "platform/AppPath.h"
#include "platform/Descriptor.h"

namespace platform {

namespace {

// Creates a new file of a random name starting with `prefix`, with the mode an
// ordinary new file gets: 0666 less the umask (and as a folder's default access
// list says). Returns its descriptor and sets `path`; an invalid descriptor with
// errno set when no file could be made.
Descriptor createTemporaryFile(const std::string& prefix, std::string& path) {
    constexpr int kAttempts = 100;
    static const char kLetters[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    for (int attempt = 0; attempt < kAttempts; ++attempt) {
        unsigned char random[6];
        if (::getrandom(random, sizeof random, 0) != static_cast<ssize_t>(sizeof random)) {
            return Descriptor(-1);
        }
        path = prefix;
        for (unsigned char byte : random) {
            path += kLetters[byte % (sizeof kLetters - 1)];
        }
        Descriptor fd(
            ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0666));
        if (fd.valid() || errno != EEXIST) {
            return fd;
        }
    }
    return Descriptor(-1);
}

// Makes the rename itself durable; a folder that refuses fsync is no failure of
// the write, which has already taken place.
void syncFolder(const std::string& folder) {
    Descriptor fd(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (fd.valid()) {
        ::fsync(fd.get());
    }
}

WriteResult failure(WriteResult::Step step, const std::string& temporary) {
    const int error = errno;
    if (!temporary.empty()) {
        ::unlink(temporary.c_str());
    }
    return {step, error, nullptr};
}

// The regular file `path`, or a new one there, replaced whole or not at all.
WriteResult replaceWhole(const std::string& path, std::string_view bytes) {
    const std::string folder =
        path.find('/') == std::string::npos ? std::string(".") : folderOf(path);
    // A short fixed name keeps the temporary file within the name length limit
    // even when the target's own name is near it.
    std::string prefix = folder;
    if (prefix.back() != '/') {
        prefix += '/';
    }
    prefix.append(".vexa-write-");
    std::string temporary;
    Descriptor file = createTemporaryFile(prefix, temporary);
    if (!file.valid()) {
        return failure(WriteResult::Step::Create, {});
    }
    if (!writeAll(file.get(), bytes.data(), bytes.size()) || ::fsync(file.get()) != 0 ||
        !file.close()) {
        return failure(WriteResult::Step::Write, temporary);
    }
    if (::rename(temporary.c_str(), path.c_str()) != 0) {
        return failure(WriteResult::Step::Replace, temporary);
    }
    syncFolder(folder);
    return {};
}

bool isStream(mode_t mode) {
    return S_ISCHR(mode) || S_ISFIFO(mode) || S_ISSOCK(mode);
}

// A connection to the socket that listens at `path`.
Descriptor connectSocket(const std::string& path) {
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    if (path.size() >= sizeof address.sun_path) {
        errno = ENAMETOOLONG;
        return Descriptor(-1);
    }
    std::memcpy(address.sun_path, path.c_str(), path.size() + 1);
    Descriptor fd(::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0));
    if (fd.valid() && retryOnInterrupt([&] {
                          return ::connect(fd.get(), reinterpret_cast<const sockaddr*>(&address),
                                           sizeof address);
                      }) != 0) {
        return Descriptor(-1);
    }
    return fd;
}

// Writes `bytes` to the stream `fd` in order.
WriteResult writeStream(int fd, std::string_view bytes) {
    if (!writeAll(fd, bytes.data(), bytes.size())) {
        return failure(WriteResult::Step::Write, {});
    }
    return {};
}

WriteResult writeStreamAt(const std::string& path, mode_t mode, std::string_view bytes) {
    // A FIFO waits here for its reader, as any writer of a FIFO does.
    Descriptor fd = S_ISSOCK(mode) ? connectSocket(path) : Descriptor(retryOnInterrupt([&] {
        return ::open(path.c_str(), O_WRONLY | O_NOCTTY | O_CLOEXEC);
    }));
    if (!fd.valid()) {
        return failure(WriteResult::Step::Open, {});
    }
    const WriteResult written = writeStream(fd.get(), bytes);
    if (written && !fd.close()) {
        return failure(WriteResult::Step::Write, {});
    }
    return written;
}

WriteResult refused(int error, const char* what) {
    return {WriteResult::Step::Refuse, error, what};
}

// What stands at a path that is neither a file nor a stream.
WriteResult refusedFor(mode_t mode) {
    return S_ISDIR(mode) ? refused(EISDIR, nullptr)
                         : refused(ENOTSUP, "It is a block device, neither a file nor a stream");
}

}  // namespace

std::string WriteResult::reason() const {
    return refusal != nullptr ? std::string(refusal) : std::string(std::strerror(error));
}

WriteResult writeFileAtomically(const std::string& path, std::string_view bytes) {
    if (path == "-") {
        std::fflush(stdout);
        return writeStream(STDOUT_FILENO, bytes);
    }
    struct stat own {};
    if (::lstat(path.c_str(), &own) != 0) {
        // Nothing there yet (or a folder on the way that cannot be searched, which
        // the creation then reports).
        return replaceWhole(path, bytes);
    }
    // What a link leads to decides, also for /proc/self/fd/N and /dev/stdout.
    struct stat target {};
    if (::stat(path.c_str(), &target) != 0) {
        return refused(errno, "It is a symbolic link that leads nowhere");
    }
    if (isStream(target.st_mode)) {
        return writeStreamAt(path, target.st_mode, bytes);
    }
    if (!S_ISREG(target.st_mode)) {
        return refusedFor(target.st_mode);
    }
    if (!S_ISLNK(own.st_mode)) {
        return replaceWhole(path, bytes);
    }
    const std::unique_ptr<char, decltype(&std::free)> resolved(::realpath(path.c_str(), nullptr),
                                                               &std::free);
    if (resolved == nullptr) {
        return failure(WriteResult::Step::Create, {});
    }
    return replaceWhole(resolved.get(), bytes);
}

}  // namespace platform
