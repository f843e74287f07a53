#pragma once

#include <cstddef>
#include <string>

namespace jet {

// Size of a Jet 4 page, and of the header page 0.
inline constexpr std::size_t kPageSize = 4096;

// The database password stored in page 0 of a Jet 4 file, as UTF-16 code units,
// empty when the file has none. Throws OpenError when the page is not the header
// page of a Jet 4 database. `page0` holds at least kPageSize bytes.
std::u16string storedPassword(const unsigned char* page0);

// Throws OpenError unless page 0 belongs to a Jet 4 database that either has no
// password or has exactly `password` (UTF-8, compared code unit by code unit).
void checkHeader(const unsigned char* page0, const std::string& password);

}  // namespace jet
