#pragma once

#include <bit>
#include <cfenv>
#include <cfloat>
#include <cmath>
#include <cstdint>
#include <limits>

#include "model/ExtendedArithmetic.h"

// The bridge between extended::Real and the host's long double, for what the host's
// library does on long double: printing digits and reading decimal text.
namespace extended {

#ifdef VEXA_HARDWARE_EXTENDED
inline long double toLongDouble(Real x) {
    return x;
}

// The extended value nearest to a long double (the same value on x86).
inline Real fromLongDouble(long double x) {
    return x;
}

// What `parse` reads (a strtold-like call), rounded to nearest like every other
// operation.
template <class Parse>
Real parsedNearest(Parse parse) {
    return parse();
}
#else
static_assert(LDBL_MANT_DIG >= 64 && LDBL_MAX_EXP >= 16384 && LDBL_MIN_EXP <= -16381,
              "long double must hold every extended value (x86, arm64, WebAssembly)");

// Exactly the same value.
inline long double toLongDouble(Real x) {
    if constexpr (LDBL_MANT_DIG == 113 && LDBL_MAX_EXP == 16384 && sizeof(long double) == 16 &&
                  std::endian::native == std::endian::little) {
        // IEEE quadruple precision (WebAssembly, arm64): built from the bits.
        const int stored = x.signExponent() & 0x7FFF;
        if (stored == 0 || (stored != 0x7FFF && (x.significand() >> 63) != 0)) {
            return std::bit_cast<long double>(x.quadrupleBits());
        }
    }
    if (x.isNaN()) {
        return std::copysign(std::numeric_limits<long double>::quiet_NaN(), x.negative() ? -1 : 1);
    }
    if (x.isInfinite()) {
        return x.negative() ? -std::numeric_limits<long double>::infinity()
                            : std::numeric_limits<long double>::infinity();
    }
    const int stored = x.signExponent() & 0x7FFF;
    const long double magnitude = std::ldexp(static_cast<long double>(x.significand()),
                                             (stored == 0 ? 1 : stored) - 16383 - 63);
    return x.negative() ? -magnitude : magnitude;
}

namespace detail {
// The nearest extended value to `value`, or, with `sticky`, to a value a little
// farther from zero than `value` that no long double holds.
inline Real nearestTo(long double value, bool sticky) {
    if (!std::isfinite(value) || value == 0) {
        return Real(static_cast<double>(value));
    }
    int exponent = 0;
    const long double fraction = std::frexp(std::fabs(value), &exponent);  // in [0.5, 1)
    const auto whole = static_cast<Wide>(std::ldexp(fraction, LDBL_MANT_DIG));
    return Real::nearest(std::signbit(value), exponent - 1 + 16383, whole << (128 - LDBL_MANT_DIG),
                         sticky);
}
}  // namespace detail

inline Real fromLongDouble(long double x) {
    return detail::nearestTo(x, false);
}

// What `parse` reads (a strtold-like call that rounds in the current rounding
// mode), rounded once to the nearest extended value. A long double wider than
// extended reads it rounded down and up: equal means exact, otherwise the one
// nearer zero with a sticky bit below it rounds like the exact value.
template <class Parse>
Real parsedNearest(Parse parse) {
    if constexpr (LDBL_MANT_DIG == 64) {
        return detail::nearestTo(parse(), false);
    } else {
        const int mode = std::fegetround();
        std::fesetround(FE_DOWNWARD);
        const long double down = parse();
        std::fesetround(FE_UPWARD);
        const long double up = parse();
        std::fesetround(mode);
        if (down == up) {
            return detail::nearestTo(down, false);
        }
        return detail::nearestTo(std::fabs(down) < std::fabs(up) ? down : up, true);
    }
}
#endif

}  // namespace extended
