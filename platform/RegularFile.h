#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>

#include "platform/Descriptor.h"

namespace platform {

// A file that cannot be read as an ordinary file: missing, not a regular file
// (a folder, a FIFO, a device, a socket), larger than its kind allows, or failing
// to read.
class RegularFileError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

// Opens `path` for reading without blocking (a FIFO would wait for a writer),
// and accepts it only when that same descriptor is a regular file. Throws
// RegularFileError.
Descriptor openRegularFile(const std::string& path);

// The whole content of the regular file `path`, at most `maxBytes` of it: a
// larger file (also one that grows while it is read) is refused. Throws
// RegularFileError.
std::string readRegularFile(const std::string& path, std::uint64_t maxBytes);

}  // namespace platform
