#pragma once

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>

// The arithmetic the statistics formulas are defined in: 80-bit extended reals
// (x87 long double, one rounding per operation), rounding half to even taken as a
// 64-bit integer of which the field keeps the low 32 bits, and 32-bit
// two's-complement sums that wrap silently.
namespace extended {

using Real = long double;
static_assert(std::numeric_limits<Real>::digits == 64, "needs the 80-bit x87 long double");
static_assert(std::numeric_limits<Real>::is_iec559);

// An extended value from its stored form: the sign-and-exponent word and the
// 64-bit significand with its explicit integer bit.
constexpr Real fromBits(std::uint16_t signExponent, std::uint64_t significand) {
    struct Layout {
        std::uint64_t significand;
        std::uint16_t signExponent;
        std::uint16_t padding[3];
    };
    static_assert(sizeof(Layout) == sizeof(Real));
    return std::bit_cast<Real>(Layout{significand, signExponent, {0, 0, 0}});
}

// The constants as the formulas store them; 0.14 lies just above its decimal, the
// other three just below theirs.
inline constexpr Real k0_14 = fromBits(0x3FFC, 0x8F5C28F5C28F5C29);
inline constexpr Real k0_01 = fromBits(0x3FF8, 0xA3D70A3D70A3D70A);
inline constexpr Real k0_03 = fromBits(0x3FF9, 0xF5C28F5C28F5C28F);
inline constexpr Real k0_04 = fromBits(0x3FFA, 0xA3D70A3D70A3D70A);
static_assert(k0_14 == 0.14L && k0_01 == 0.01L && k0_03 == 0.03L && k0_04 == 0.04L,
              "each constant is the extended value nearest to its decimal");

// The low 32 bits of an integral value taken as a 64-bit integer. A value that no
// 64-bit integer holds (or NaN) becomes the x86 "integer indefinite", whose low bits
// are 0, as the hardware conversion gives.
inline std::int32_t low32(Real integral) {
    constexpr Real limit = 9223372036854775808.0L;  // 2^63
    std::uint64_t bits = 0x8000000000000000u;
    if (integral >= -limit && integral < limit) {
        bits = static_cast<std::uint64_t>(static_cast<std::int64_t>(integral));
    }
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(bits));
}

// Nearest integer, ties to even: rint in the default rounding mode (nearbyint gives
// the same value but saves and restores the whole x87 environment on each call).
inline std::int32_t round(Real x) {
    return low32(std::rint(x));
}

// Toward zero.
inline std::int32_t trunc(Real x) {
    return low32(std::trunc(x));
}

inline std::int32_t add(std::int32_t a, std::int32_t b) {
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(a) + static_cast<std::uint32_t>(b));
}
inline std::int32_t sub(std::int32_t a, std::int32_t b) {
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(a) - static_cast<std::uint32_t>(b));
}
inline std::int32_t mul(std::int32_t a, std::int32_t b) {
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(a) * static_cast<std::uint32_t>(b));
}

}  // namespace extended
