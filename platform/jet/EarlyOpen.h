#pragma once

#include <future>
#include <memory>
#include <string>

#include "platform/jet/Database.h"

namespace jet {

// Reads a data store in the background before anyone asks for it, so that the
// reader process runs while the program builds its windows. Whoever opens the
// same file with the same options first takes the result (or its error) from
// here instead of starting another reader.
class EarlyOpen {
  public:
    EarlyOpen(const std::string& path, const OpenOptions& options);
    // Waits for a reading that nobody took, so that no reader outlives the program.
    ~EarlyOpen();
    EarlyOpen(const EarlyOpen&) = delete;
    EarlyOpen& operator=(const EarlyOpen&) = delete;

    // The early read of this file with these options, waited for; its error is
    // thrown here. Only once: nullptr after that, and for another file or other
    // options.
    std::unique_ptr<Database> take(const std::string& path, const OpenOptions& options);

  private:
    std::string path_;
    OpenOptions options_;
    std::future<Database> result_;  // not valid when no read was started, or once taken
};

}  // namespace jet
