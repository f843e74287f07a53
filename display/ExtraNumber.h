#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "display/NumberText.h"

namespace display {

// Reads the text of an extra-bonus edit as a whole number.
//
// Accepted: optional leading spaces; an optional "+" or "-"; decimal digits with at
// most one decimal separator, at least one digit or the separator after the sign
// (a lone separator reads as 0); optionally "E" or "e" with an optional sign and
// any number of digits (none counts as exponent 0); optional trailing spaces.
// Nothing else, in particular no thousands separators.
//
// The text becomes an 80-bit extended value, which is rounded to the nearest
// integer with ties to even as a 64-bit integer; the result is its low 32 bits
// ("4294967297" gives 1). Empty or malformed text, and a value outside the
// 64-bit range, give no result.
std::optional<std::int32_t> parseExtraNumber(std::string_view text,
                                             std::string_view separator = userDecimalSeparator());

}  // namespace display
