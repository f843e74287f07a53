#pragma once

#include <stdexcept>
#include <string>
#include <vector>

#include "platform/jet/reader/StreamWriter.h"

namespace reader {

// The file cannot be read: not Jet 4, a damaged catalog, table or value.
class DumpError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

// The longest memo value read, in stored bytes; a longer one is a DumpError.
inline constexpr std::size_t kMaxMemoBytes = 8u << 20;

// Reads the Jet 4 database held in `file` with libmdb and writes the tables named in
// `tables` (all user tables when empty; absent names are skipped) to `out`.
// `file` must stay unchanged while this runs (libmdb reads it in place).
void dumpDatabase(std::vector<unsigned char>& file, const std::vector<std::string>& tables,
                  StreamWriter& out);

}  // namespace reader
