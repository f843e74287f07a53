#include "platform/AtomicFile.h"

#include <fcntl.h>
#include <sys/random.h>
#include <unistd.h>

#include <cerrno>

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
    return {step, error};
}

}  // namespace

WriteResult writeFileAtomically(const std::string& path, std::string_view bytes) {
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

}  // namespace platform
