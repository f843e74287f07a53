/*
 * Chooses the database password; a variable that is set but empty still replaces the default.
 */
#include "platform/jet/Password.h"

#include <cstdlib>

namespace jet {

std::string databasePassword() {
    const char* fromEnvironment = std::getenv(kDatabasePasswordVariable);
    return fromEnvironment ? fromEnvironment : kDefaultDatabasePassword;
}

}  // namespace jet
