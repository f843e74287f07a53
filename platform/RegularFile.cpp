/*
 * Opens and reads regular files and refuses everything else, with RegularFileError for each
 * failure. readRegularFile relies on openRegularFile for the type check and adds a size limit,
 * tested both before and during reading.
 */
#include "platform/RegularFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace platform {

Descriptor openRegularFile(const std::string& path) {
    // O_NONBLOCK lets the open of a FIFO return without waiting for a writer, so the type check
    // below is reached. O_NOCTTY keeps a terminal from becoming the controlling one.
    Descriptor file(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY));
    if (file.get() < 0) {
        throw RegularFileError("cannot open " + path + ": " + std::strerror(errno));
    }
    struct stat info {};
    // Asks about the open descriptor, not the path, so the answer holds for this very file even if
    // the path is replaced meanwhile.
    if (::fstat(file.get(), &info) != 0) {
        throw RegularFileError("cannot read " + path + ": " + std::strerror(errno));
    }
    if (S_ISDIR(info.st_mode)) {
        throw RegularFileError("cannot read " + path + ": it is a folder");
    }
    if (!S_ISREG(info.st_mode)) {
        throw RegularFileError("cannot read " + path + ": it is not a regular file");
    }
    return file;
}

std::string readRegularFile(const std::string& path, std::uint64_t maxBytes) {
    const Descriptor file = openRegularFile(path);
    struct stat info {};
    if (::fstat(file.get(), &info) != 0) {
        throw RegularFileError("cannot read " + path + ": " + std::strerror(errno));
    }
    const auto tooLarge = [&] {
        return RegularFileError("cannot read " + path + ": it is larger than " +
                                std::to_string(maxBytes) + " bytes");
    };
    // Tested before the reservation below, so a huge file costs no memory.
    if (static_cast<std::uint64_t>(info.st_size) > maxBytes) {
        throw tooLarge();
    }
    std::string bytes;
    bytes.reserve(static_cast<std::size_t>(info.st_size));
    char buffer[65536];
    // Reads to the real end instead of trusting the reported size, which may have changed since.
    for (;;) {
        const ssize_t n =
            retryOnInterrupt([&] { return ::read(file.get(), buffer, sizeof buffer); });
        if (n < 0) {
            throw RegularFileError("cannot read " + path + ": " + std::strerror(errno));
        }
        if (n == 0) {
            return bytes;
        }
        // Tested again because the file may grow while it is read. Exactly `maxBytes` is still
        // accepted, and the text never exceeds that.
        if (bytes.size() + static_cast<std::size_t>(n) > maxBytes) {
            throw tooLarge();
        }
        bytes.append(buffer, static_cast<std::size_t>(n));
    }
}

}  // namespace platform
