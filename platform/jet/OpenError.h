#pragma once

#include <stdexcept>

namespace jet {

// The data store could not be opened: the file is missing, not a Jet 4 database,
// protected by another password, damaged, or the reader process failed. The text
// says why, for tests and logs; it never contains a password.
class OpenError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

}  // namespace jet
