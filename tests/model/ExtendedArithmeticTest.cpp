/*
 * Pins down the extended-precision and 32-bit integer helpers bit by bit: building a value from
 * its raw parts, rounding, truncating, and sums and products that wrap. Literals carry the L
 * suffix so that they reach the helpers unrounded by a double.
 */
#include "model/ExtendedArithmetic.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

namespace {

using extended::Real;

TEST(ExtendedFromBits, BuildsExactPowersAndSigns) {
    EXPECT_EQ(extended::fromBits(0x3FFF, 0x8000000000000000), 1.0L);
    EXPECT_EQ(extended::fromBits(0xBFFF, 0xC000000000000000), -1.5L);
    // The first word holds the sign and the exponent: 0x4005 is 6 above the bias 0x3FFF. The
    // significand stands for 1.5625, and 64 * 1.5625 = 100.
    EXPECT_EQ(extended::fromBits(0x4005, 0xC800000000000000), 100.0L);
}

TEST(ExtendedRound, TiesGoToEvenAndLowBitsAreKept) {
    struct Case {
        Real x;
        std::int32_t expected;
    };
    const Case cases[] = {
        {2.5L, 2},
        {3.5L, 4},
        {-2.5L, -2},
        {16.5L, 16},
        {1.8L, 2},
        {-0.4L, 0},
        {2147483648.0L, std::numeric_limits<std::int32_t>::min()},  // 2^31 wraps
        {4294967297.0L, 1},                                         // 2^32 + 1
        {1e30L, 0},  // beyond 64 bits: the integer indefinite
    };
    for (const Case& c : cases) {
        EXPECT_EQ(extended::round(c.x), c.expected) << static_cast<double>(c.x);
    }
}

TEST(ExtendedTrunc, CutsTowardZero) {
    EXPECT_EQ(extended::trunc(24.999999L), 24);
    EXPECT_EQ(extended::trunc(-3.9L), -3);
    EXPECT_EQ(extended::trunc(25.0L), 25);
}

TEST(WrappingIntegers, WrapAroundWithoutChecks) {
    constexpr std::int32_t max = std::numeric_limits<std::int32_t>::max();
    constexpr std::int32_t min = std::numeric_limits<std::int32_t>::min();
    EXPECT_EQ(extended::add(max, 1), min);
    EXPECT_EQ(extended::sub(min, 1), max);
    EXPECT_EQ(extended::mul(0x10000, 0x10000), 0);
    // 19 * 2^31 leaves 2^31 modulo 2^32, and taking away 19 gives 2147483629.
    EXPECT_EQ(extended::mul(max, 19), 2147483629);  // (2^31 - 1) * 19 mod 2^32
}

}  // namespace
