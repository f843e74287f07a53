#pragma once

#include <memory>
#include <string>

#include "platform/jet/Database.h"

namespace jet {

// Reads a data store in the background before anyone asks for it, so that the
// reader process runs while the program builds its windows. The first
// openDatabase of the same file with the same options takes this result (or its
// error) instead of starting another reader; every other open reads as usual.
// At most one early read is pending at a time; a second one is not started.
class EarlyOpen {
  public:
    EarlyOpen(const std::string& path, const OpenOptions& options);
    // Waits for a reading that nobody took, so that no reader outlives the program.
    ~EarlyOpen();
    EarlyOpen(const EarlyOpen&) = delete;
    EarlyOpen& operator=(const EarlyOpen&) = delete;

    struct Pending;

  private:
    std::shared_ptr<Pending> pending_;
};

// For openDatabase: the early read of this file with these options, waited for,
// or nullptr when there is none.
std::unique_ptr<Database> takeEarlyOpen(const std::string& path, const OpenOptions& options);

}  // namespace jet
