#pragma once

#include <unistd.h>

#include <sys/types.h>
#include <cerrno>
#include <cstddef>

// The low-level file work every part shares: one owner of a file descriptor, the
// retry of a call that a signal interrupted, and reading and writing whole buffers.
// Header-only, so that the reader process can use it without the platform library.
namespace platform {

// Calls `call` again for as long as it fails with EINTR; returns its last result.
template <typename Call>
auto retryOnInterrupt(Call call) {
    for (;;) {
        const auto result = call();
        if (!(result < 0 && errno == EINTR)) {
            return result;
        }
    }
}

// Owns one open file descriptor and closes it when it goes, or when it is given
// another. -1 is no descriptor.
class Descriptor {
  public:
    explicit Descriptor(int fd = -1) : fd_(fd) {}
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    Descriptor(Descriptor&& other) noexcept : fd_(other.fd_) { other.fd_ = -1; }
    Descriptor& operator=(Descriptor&& other) noexcept {
        if (this != &other) {
            reset(other.fd_);
            other.fd_ = -1;
        }
        return *this;
    }
    ~Descriptor() { reset(); }

    int get() const { return fd_; }
    bool valid() const { return fd_ >= 0; }
    void reset(int fd = -1) {
        if (fd_ >= 0) {
            ::close(fd_);
        }
        fd_ = fd;
    }
    // Closes the descriptor now and tells whether that worked (errno says why not).
    bool close() {
        const int fd = fd_;
        fd_ = -1;
        return fd < 0 || ::close(fd) == 0;
    }

  private:
    int fd_;
};

// Writes all `size` bytes; false, with errno set, when a write fails.
inline bool writeAll(int fd, const void* data, std::size_t size) {
    const auto* bytes = static_cast<const char*>(data);
    while (size > 0) {
        const ssize_t written = retryOnInterrupt([&] { return ::write(fd, bytes, size); });
        if (written <= 0) {
            if (written == 0) {
                errno = EIO;  // no progress on a non-empty write
            }
            return false;
        }
        bytes += written;
        size -= static_cast<std::size_t>(written);
    }
    return true;
}

// Reads from `offset` on, without moving the file position, until `size` bytes are
// in or the file ends: the number of bytes read, or -1, with errno set, when a
// read fails.
inline ssize_t preadAll(int fd, void* data, std::size_t size, off_t offset) {
    auto* bytes = static_cast<char*>(data);
    std::size_t got = 0;
    while (got < size) {
        const ssize_t n = retryOnInterrupt(
            [&] { return ::pread(fd, bytes + got, size - got, offset + static_cast<off_t>(got)); });
        if (n < 0) {
            return -1;
        }
        if (n == 0) {
            break;
        }
        got += static_cast<std::size_t>(n);
    }
    return static_cast<ssize_t>(got);
}

}  // namespace platform
