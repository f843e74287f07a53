#include "platform/AtomicFile.h"

#include <fcntl.h>
#include <sys/random.h>
#include <unistd.h>
#include <cerrno>
#include <cstdio>

#include "platform/AppPath.h"

namespace platform {

namespace {

bool writeAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        ssize_t written = ::write(fd, bytes.data(), bytes.size());
        if (written < 0) {
            if (errno == EINTR) {
                continue;
            }
            return false;
        }
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

// Creates a new file of a random name starting with `prefix`, with the mode an
// ordinary new file gets: 0666 less the umask (and as a folder's default access
// list says). Returns its descriptor and sets `path`, or -1.
int createTemporaryFile(const std::string& prefix, std::string& path) {
    constexpr int kAttempts = 100;
    static const char kLetters[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    for (int attempt = 0; attempt < kAttempts; ++attempt) {
        unsigned char random[6];
        if (::getrandom(random, sizeof random, 0) != static_cast<ssize_t>(sizeof random)) {
            return -1;
        }
        path = prefix;
        for (unsigned char byte : random) {
            path += kLetters[byte % (sizeof kLetters - 1)];
        }
        const int fd =
            ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0666);
        if (fd >= 0 || errno != EEXIST) {
            return fd;
        }
    }
    return -1;
}

// Makes the rename itself durable; a folder that refuses fsync is no failure of
// the write, which has already taken place.
void syncFolder(const std::string& folder) {
    int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}

}  // namespace

bool writeFileAtomically(const std::string& path, std::string_view bytes) {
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
    int fd = createTemporaryFile(prefix, temporary);
    if (fd < 0) {
        return false;
    }
    bool ok = writeAll(fd, bytes) && ::fsync(fd) == 0;
    ok = (::close(fd) == 0) && ok;
    if (ok && ::rename(temporary.c_str(), path.c_str()) == 0) {
        syncFolder(folder);
        return true;
    }
    ::unlink(temporary.c_str());
    return false;
}

}  // namespace platform
