#include "platform/FileLock.h"

#include <fcntl.h>
#include <sys/file.h>

#include <thread>

namespace platform {

FileLock::FileLock(const std::string& path, std::chrono::milliseconds patience) {
    // Never through a link, and never waiting on a FIFO put in the lock file's place.
    Descriptor fd(retryOnInterrupt([&] {
        return ::open(path.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0666);
    }));
    if (!fd.valid()) {
        error_ = errno;
        return;
    }
    const auto deadline = std::chrono::steady_clock::now() + patience;
    while (retryOnInterrupt([&] { return ::flock(fd.get(), LOCK_EX | LOCK_NB); }) != 0) {
        if (errno != EWOULDBLOCK || std::chrono::steady_clock::now() >= deadline) {
            error_ = errno;
            return;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    fd_ = std::move(fd);
}

}  // namespace platform
