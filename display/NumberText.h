#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "model/ExtendedArithmetic.h"

// The three ways a number becomes text on the hero display and in the export.
// Every conversion is exact: the value's binary digits are expanded to their full
// decimal form first, and only then rounded, half away from zero.
namespace display {

// The decimal separator of the user's locale (a full stop for Chinese).
std::string userDecimalSeparator();

// Signed decimal digits without grouping: 0 gives "0", -12 gives "-12".
std::string decimalText(std::int64_t value);

// A single, double or extended value rounded to 15 significant digits, half away
// from zero, written without trailing zeros and without a separator when whole:
// 2.0 gives "2", 1.5 gives "1.5". Magnitudes below 0.0001 or of 10^15 and above
// (after the rounding) use the scientific form: the mantissa written the same way,
// then "E", then the exponent in decimal with "-" only when negative and no
// leading zeros: "1.5E-5", "1E15", "-2.5E20". Zero of either sign gives "0";
// infinities give "INF" and "-INF", not-a-number gives "NAN".
std::string generalRealText(extended::Real value,
                            std::string_view separator = userDecimalSeparator());

// The value with exactly `decimals` digits after the separator (none and no
// separator for 0), right-aligned by spaces on the left to at least `width`
// characters, the separator counting as one. Rounded first to 18 significant
// digits and then to the shown decimals, both half away from zero; a result that
// shows as zero carries no minus sign. Positional form at every magnitude, no
// grouping. Infinities and not-a-number read "INF", "-INF", "NAN", padded alike.
std::string fixedText(extended::Real value, int width, int decimals,
                      std::string_view separator = userDecimalSeparator());

// The same by a pattern of the form "%W.Df" ("%2.1f", "%4.1f", "%3.2f").
// Throws std::invalid_argument for any other pattern.
std::string fixedText(std::string_view pattern, extended::Real value,
                      std::string_view separator = userDecimalSeparator());

}  // namespace display
