#pragma once

#include <string>

#include "model/ExtendedArithmetic.h"

// The exact decimal expansion of a binary floating-point value, and rounding of
// that expansion half away from zero. Shared by the number texts.
namespace display::detail {

// value = (negative ? -1 : 1) x 0.D1D2D3... x 10^pointPosition, where D1 is not
// zero and the digits carry no trailing zeros. No digits means zero.
struct DecimalDigits {
    bool negative = false;
    std::string digits;
    int pointPosition = 0;  // how many digits stand before the decimal point

    bool isZero() const { return digits.empty(); }
};

// All decimal digits of a finite value, exactly.
DecimalDigits exactDecimal(extended::Real value);

// Keeps the first `keep` digits, rounding half away from zero on the digits
// dropped (a negative count leaves zero).
void roundToDigits(DecimalDigits& number, int keep);

}  // namespace display::detail
