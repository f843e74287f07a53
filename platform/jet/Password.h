#pragma once

#include <string>

namespace jet {

// The database password setting. Its default protects the data set that comes with
// the program; the environment variable VEXA_DB_PASSWORD replaces it. The value is
// never printed, logged or shown.
inline constexpr const char* kDefaultDatabasePassword = "quorbinake";
inline constexpr const char* kDatabasePasswordVariable = "VEXA_DB_PASSWORD";

std::string databasePassword();

}  // namespace jet
