#pragma once

#include <chrono>
#include <string>

#include "platform/Descriptor.h"

namespace platform {

// An exclusive advisory lock (flock) that processes sharing a file take before they
// read, change and write it: the lock file at `path`, created when missing and
// never removed, holds no data. The lock lasts as long as the object.
class FileLock {
  public:
    // Takes the lock, waiting at most `patience` for another process to give it up.
    explicit FileLock(const std::string& path,
                      std::chrono::milliseconds patience = std::chrono::seconds(10));

    bool locked() const { return fd_.valid(); }
    // Why the lock was not taken: an error number (errno) of opening the lock file,
    // or EWOULDBLOCK when another process kept it all the time.
    int error() const { return error_; }

  private:
    Descriptor fd_;
    int error_ = 0;
};

}  // namespace platform
