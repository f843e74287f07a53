#include "display/DecimalDigits.h"

#include <bit>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace display::detail {

static_assert(sizeof(long double) >= 10 && __LDBL_MANT_DIG__ == 64,
              "the number texts expect the 80-bit extended format");

namespace {

// How many digits after the first one "%.*Le" needs to print |value| exactly.
// |value| = m x 2^e with m odd: a whole number when e >= 0, otherwise
// m x 5^-e / 10^-e, whose digits are those of m x 5^-e.
int exactPrecision(long double magnitude) {
    int exponent = 0;
    const long double fraction = std::frexp(magnitude, &exponent);  // in [0.5, 1)
    const auto significand = static_cast<std::uint64_t>(std::ldexp(fraction, 64));
    const int trailingZeros = std::countr_zero(significand);
    const int binaryExponent = exponent - 64 + trailingZeros;
    const int significantBits = 64 - trailingZeros;
    if (binaryExponent >= 0) {
        return static_cast<int>(std::ceil(exponent * 0.30103)) + 1;
    }
    const int fives = -binaryExponent;
    return static_cast<int>(std::ceil(significantBits * 0.30103 + fives * 0.69898)) + 1;
}

void stripTrailingZeros(std::string& digits) {
    while (!digits.empty() && digits.back() == '0') {
        digits.pop_back();
    }
}

}  // namespace

DecimalDigits exactDecimal(long double value) {
    DecimalDigits result;
    result.negative = std::signbit(value);
    const long double magnitude = std::fabs(value);
    if (magnitude == 0.0L) {
        return result;
    }
    // glibc prints the exact binary value when given enough digits.
    const int precision = exactPrecision(magnitude);
    std::string text(static_cast<std::size_t>(precision) + 32, '\0');
    const int length = std::snprintf(text.data(), text.size(), "%.*Le", precision, magnitude);
    text.resize(static_cast<std::size_t>(length));

    // The decimal point printf writes follows the program's locale: keep digits only.
    const std::size_t e = text.find('e');
    result.digits.reserve(e);
    for (std::size_t i = 0; i < e; ++i) {
        if (text[i] >= '0' && text[i] <= '9') {
            result.digits.push_back(text[i]);
        }
    }
    stripTrailingZeros(result.digits);
    result.pointPosition = std::atoi(text.c_str() + e + 1) + 1;
    return result;
}

void roundToDigits(DecimalDigits& number, int keep) {
    if (keep >= static_cast<int>(number.digits.size())) {
        return;
    }
    if (keep < 0) {
        number.digits.clear();
        return;
    }
    const bool up = number.digits[static_cast<std::size_t>(keep)] >= '5';
    number.digits.resize(static_cast<std::size_t>(keep));
    if (up) {
        // Carry through trailing nines; all nines (or nothing kept) becomes a
        // single 1 one place further left.
        while (!number.digits.empty() && number.digits.back() == '9') {
            number.digits.pop_back();
        }
        if (number.digits.empty()) {
            number.digits.assign(1, '1');
            ++number.pointPosition;
            return;
        }
        ++number.digits.back();
    }
    stripTrailingZeros(number.digits);
}

}  // namespace display::detail
