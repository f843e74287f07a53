/*
 * Checks arithmetic on 80-bit extended numbers down to the bit, together with its conversions to
 * 32-bit integers and the wrapping integer operations. Values are built from or taken apart into a
 * sign and exponent word and a 64-bit significand, so that a second rounding through double would
 * show.
 */
#include "model/ExtendedArithmetic.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

namespace {

using extended::Real;

TEST(ExtendedFromBits, BuildsExactPowersAndSigns) {
    EXPECT_EQ(extended::fromBits(0x3FFF, 0x8000000000000000), 1.0);
    // The top bit of the first word is the sign, the rest the exponent with bias 0x3FFF, and the
    // significand carries its leading 1. So 0x4005 is 2^6, and 0xC8... is 1.5625, giving 100.
    EXPECT_EQ(extended::fromBits(0xBFFF, 0xC000000000000000), -1.5);
    EXPECT_EQ(extended::fromBits(0x4005, 0xC800000000000000), 100.0);
}

// One rounding of the exact quotient: the stored constants are the quotients n / 100,
// and thirds end in ...AAAB, rounded up from ...AAAA|AA...
TEST(ExtendedArithmetic, QuotientsRoundOnceToNearest) {
    struct Case {
        Real value;
        std::uint16_t signExponent;
        std::uint64_t significand;
    };
    // A double has 53 significant bits, so 0.1 widened ends in zeros. Dividing whole numbers
    // instead fills all 64 bits, which is how the constants below arise.
    const Case cases[] = {
        {Real(1) / Real(3), 0x3FFD, 0xAAAAAAAAAAAAAAAB},
        {Real(-2) / Real(3), 0xBFFE, 0xAAAAAAAAAAAAAAAB},
        {Real(0.1), 0x3FFB, 0xCCCCCCCCCCCCD000},  // the Double 0.1, widened exactly
        {Real(14) / Real(100), 0x3FFC, 0x8F5C28F5C28F5C29},
        {Real(6) / Real(100), 0x3FFA, 0xF5C28F5C28F5C28F},
    };
    for (const Case& c : cases) {
        const extended::Bits bits = extended::bitsOf(c.value);
        EXPECT_EQ(bits.signExponent, c.signExponent);
        EXPECT_EQ(bits.significand, c.significand);
    }
    EXPECT_EQ(Real(1) / Real(100), extended::k0_01);
    EXPECT_EQ(Real(3) / Real(100), extended::k0_03);
    EXPECT_EQ(Real(4) / Real(100), extended::k0_04);
    EXPECT_EQ(Real(6) / Real(100), extended::k0_06);
    EXPECT_EQ(Real(14) / Real(100), extended::k0_14);
}

TEST(ExtendedRound, TiesGoToEvenAndLowBitsAreKept) {
    struct Case {
        Real x;
        std::int32_t expected;
    };
    // The value is rounded to a 64-bit integer, of which the low 32 bits are kept. The integer
    // indefinite has only its top bit set, so its low half is 0.
    const Case cases[] = {
        {2.5, 2},
        {3.5, 4},
        {-2.5, -2},
        {16.5, 16},
        {1.8, 2},
        {-0.4, 0},
        {2147483648.0, std::numeric_limits<std::int32_t>::min()},  // 2^31 wraps
        {4294967297.0, 1},                                         // 2^32 + 1
        {1e30, 0},  // beyond 64 bits: the integer indefinite
    };
    for (const Case& c : cases) {
        EXPECT_EQ(extended::round(c.x), c.expected) << static_cast<double>(c.x);
    }
}

TEST(ExtendedTrunc, CutsTowardZero) {
    EXPECT_EQ(extended::trunc(24.999999), 24);
    // Toward zero, not down: a floor would give -4 here.
    EXPECT_EQ(extended::trunc(-3.9), -3);
    EXPECT_EQ(extended::trunc(25.0), 25);
}

TEST(WrappingIntegers, WrapAroundWithoutChecks) {
    constexpr std::int32_t max = std::numeric_limits<std::int32_t>::max();
    constexpr std::int32_t min = std::numeric_limits<std::int32_t>::min();
    // Plain signed overflow is undefined in C++, so these sums must go through the wrapping
    // functions.
    EXPECT_EQ(extended::add(max, 1), min);
    EXPECT_EQ(extended::sub(min, 1), max);
    EXPECT_EQ(extended::mul(0x10000, 0x10000), 0);
    EXPECT_EQ(extended::mul(max, 19), 2147483629);  // (2^31 - 1) * 19 mod 2^32
}

}  // namespace
