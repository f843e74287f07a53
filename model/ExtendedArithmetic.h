#pragma once

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>

#include "model/SoftExtended.h"

// The arithmetic the statistics formulas are defined in: 80-bit extended reals
// (one rounding per operation, to nearest with ties to even), rounding half to even
// taken as a 64-bit integer of which the field keeps the low 32 bits, and 32-bit
// two's-complement sums that wrap silently.
//
// On x86 the x87 long double is that format and does the work; elsewhere (or with
// VEXA_SOFT_EXTENDED defined, which the build option of that name sets) the integer
// implementation of SoftExtended.h does it, to the same bits.
#if !defined(VEXA_SOFT_EXTENDED) && (defined(__x86_64__) || defined(__i386__))
#define VEXA_HARDWARE_EXTENDED 1
#endif

namespace extended {

#ifdef VEXA_HARDWARE_EXTENDED
using Real = long double;
static_assert(std::numeric_limits<Real>::digits == 64, "needs the 80-bit x87 long double");
static_assert(std::numeric_limits<Real>::is_iec559);
#else
using Real = SoftReal;
#endif

// The stored form of a value: the sign-and-exponent word and the 64-bit significand
// with its explicit integer bit.
struct Bits {
    std::uint16_t signExponent;
    std::uint64_t significand;
};

#ifdef VEXA_HARDWARE_EXTENDED
namespace detail {
struct X87Layout {
    std::uint64_t significand;
    std::uint16_t signExponent;
    std::uint16_t padding[3];
};
static_assert(sizeof(X87Layout) == sizeof(long double));
}  // namespace detail

constexpr Real fromBits(std::uint16_t signExponent, std::uint64_t significand) {
    return std::bit_cast<Real>(detail::X87Layout{significand, signExponent, {0, 0, 0}});
}
constexpr Bits bitsOf(Real x) {
    const auto layout = std::bit_cast<detail::X87Layout>(x);
    return {layout.signExponent, layout.significand};
}
inline Real roundToIntegral(Real x) {
    // rint in the default rounding mode (nearbyint gives the same value but saves and
    // restores the whole x87 environment on each call).
    return std::rint(x);
}
inline Real truncToIntegral(Real x) {
    return std::trunc(x);
}
inline bool isNaN(Real x) {
    return std::isnan(x);
}
inline bool isFinite(Real x) {
    return std::isfinite(x);
}
#else
constexpr Real fromBits(std::uint16_t signExponent, std::uint64_t significand) {
    return Real::fromBits(signExponent, significand);
}
constexpr Bits bitsOf(Real x) {
    return {x.signExponent(), x.significand()};
}
constexpr Real roundToIntegral(Real x) {
    return x.roundedToIntegral();
}
constexpr Real truncToIntegral(Real x) {
    return x.truncated();
}
constexpr bool isNaN(Real x) {
    return x.isNaN();
}
constexpr bool isFinite(Real x) {
    return !x.isNaN() && !x.isInfinite();
}
#endif

inline bool signBit(Real x) {
    return (bitsOf(x).signExponent & 0x8000) != 0;
}

// The constants as the formulas store them; 0.14 lies just above its decimal, the
// others just below theirs.
inline constexpr Real k0_14 = fromBits(0x3FFC, 0x8F5C28F5C28F5C29);
inline constexpr Real k0_01 = fromBits(0x3FF8, 0xA3D70A3D70A3D70A);
inline constexpr Real k0_03 = fromBits(0x3FF9, 0xF5C28F5C28F5C28F);
inline constexpr Real k0_04 = fromBits(0x3FFA, 0xA3D70A3D70A3D70A);
inline constexpr Real k0_06 = fromBits(0x3FFA, 0xF5C28F5C28F5C28F);
#ifdef VEXA_HARDWARE_EXTENDED
static_assert(k0_14 == 0.14L && k0_01 == 0.01L && k0_03 == 0.03L && k0_04 == 0.04L &&
                  k0_06 == 0.06L,
              "each constant is the extended value nearest to its decimal");
#endif

// The low 32 bits of an integral value taken as a 64-bit integer. A value that no
// 64-bit integer holds (or NaN) becomes the x86 "integer indefinite", whose low bits
// are 0, as the hardware conversion gives.
inline std::int32_t low32(Real integral) {
    const Real limit = Real(std::uint64_t{1} << 63);
    std::uint64_t bits = 0x8000000000000000u;
    if (integral >= -limit && integral < limit) {
        bits = static_cast<std::uint64_t>(static_cast<std::int64_t>(integral));
    }
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(bits));
}

#ifdef VEXA_HARDWARE_EXTENDED
// Nearest integer, ties to even.
inline std::int32_t round(Real x) {
    return low32(roundToIntegral(x));
}

// Toward zero.
inline std::int32_t trunc(Real x) {
    return low32(truncToIntegral(x));
}
#else
// The same, from the value's bits at once.
inline std::int32_t round(Real x) {
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(x.wholeBits(true)));
}
inline std::int32_t trunc(Real x) {
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(x.wholeBits(false)));
}
#endif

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
