#include "display/DecimalDigits.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <string>

#include "model/ExtendedHost.h"

namespace {

using display::detail::DecimalDigits;
using display::detail::exactDecimal;
using display::detail::roundToDigits;
using extended::Real;

// The first `significant` digits as glibc rounds them (exactly, ties to even),
// trailing zeros dropped, with the position of the decimal point.
DecimalDigits printfRounded(Real value, int significant) {
    char text[128];
    const long double host = extended::toLongDouble(value);
    std::snprintf(text, sizeof text, "%.*Le", significant - 1, std::fabs(host));
    DecimalDigits d;
    d.negative = std::signbit(host);
    const char* e = text;
    for (; *e != 'e'; ++e) {
        if (*e >= '0' && *e <= '9') {
            d.digits.push_back(*e);
        }
    }
    while (!d.digits.empty() && d.digits.back() == '0') {
        d.digits.pop_back();
    }
    d.pointPosition = std::atoi(e + 1) + 1;
    return d;
}

// Whether the digits after the first `significant` are exactly 5 then zeros, the
// one case where half away from zero and printf's ties to even may differ.
bool isTie(const DecimalDigits& exact, int significant) {
    const auto n = static_cast<std::size_t>(significant);
    return exact.digits.size() == n + 1 && exact.digits[n] == '5';
}

void expectSameAsPrintf(Real value) {
    for (const int significant : {15, 18}) {
        DecimalDigits ours = exactDecimal(value);
        if (isTie(ours, significant)) {
            continue;
        }
        roundToDigits(ours, significant);
        const DecimalDigits theirs = printfRounded(value, significant);
        ASSERT_EQ(ours.digits, theirs.digits) << std::hexfloat << extended::toLongDouble(value);
        ASSERT_EQ(ours.pointPosition, theirs.pointPosition)
            << std::hexfloat << extended::toLongDouble(value);
        ASSERT_EQ(ours.negative, theirs.negative);
    }
}

TEST(DecimalDigits, ExactExpansionOfSmallValues) {
    const DecimalDigits quarter = exactDecimal(-0.25);
    EXPECT_TRUE(quarter.negative);
    EXPECT_EQ(quarter.digits, "25");
    EXPECT_EQ(quarter.pointPosition, 0);
    const DecimalDigits float028 = exactDecimal(0.28f);
    EXPECT_EQ(float028.digits, "2800000011920928955078125");
    EXPECT_EQ(float028.pointPosition, 0);
    const DecimalDigits thousand = exactDecimal(1200.0);
    EXPECT_EQ(thousand.digits, "12");
    EXPECT_EQ(thousand.pointPosition, 4);
    EXPECT_TRUE(exactDecimal(0.0).isZero());
}

TEST(DecimalDigits, RoundingCarriesAndDrops) {
    DecimalDigits nines{false, "9995", 1};  // 9.995
    roundToDigits(nines, 3);
    EXPECT_EQ(nines.digits, "1");
    EXPECT_EQ(nines.pointPosition, 2);

    DecimalDigits small{true, "5", -2};  // -0.005 to two decimals
    roundToDigits(small, small.pointPosition + 2);
    EXPECT_EQ(small.digits, "1");
    EXPECT_EQ(small.pointPosition, -1);

    DecimalDigits below{false, "4999", -2};  // 0.004999 to two decimals
    roundToDigits(below, below.pointPosition + 2);
    EXPECT_TRUE(below.isZero());

    DecimalDigits tiny{false, "9", -5};
    roundToDigits(tiny, tiny.pointPosition + 2);
    EXPECT_TRUE(tiny.isZero());
}

// Away from exact ties the rounded digits agree with glibc's own rounding, for
// doubles and extended values of every magnitude.
TEST(DecimalDigits, AgreesWithPrintfAwayFromTies) {
    std::mt19937_64 random(20261215);
    for (int i = 0; i < 3000; ++i) {
        const double d = std::bit_cast<double>(random());
        if (std::isfinite(d)) {
            expectSameAsPrintf(d);
        }
        const float f = std::bit_cast<float>(static_cast<std::uint32_t>(random()));
        if (std::isfinite(f)) {
            expectSameAsPrintf(f);
        }
        if (i % 10 != 0) {
            continue;
        }
        // An extended value: random significand with its integer bit, random exponent.
        // Most have thousands of digits, so fewer of them.
        const auto exponent = static_cast<std::uint16_t>(random() % 0xFFFF);
        expectSameAsPrintf(extended::fromBits(exponent, random() | 0x8000000000000000u));
    }
}

TEST(DecimalDigits, HalfAwayFromZeroOnExactTies) {
    // 0.125 to two digits, 2.5 and -2.5 to one: ties go away from zero.
    for (const auto& [value, keep, digits, point] :
         {std::tuple{0.125, 2, "13", 0}, std::tuple{2.5, 1, "3", 1}, std::tuple{-2.5, 1, "3", 1},
          std::tuple{0.5, 0, "1", 1}}) {
        DecimalDigits d = exactDecimal(value);
        roundToDigits(d, keep);
        EXPECT_EQ(d.digits, digits) << static_cast<double>(value);
        EXPECT_EQ(d.pointPosition, point) << static_cast<double>(value);
    }
}

}  // namespace

namespace {

// Every digit glibc prints for a value of at most a few dozen digits, trailing zeros
// dropped.
DecimalDigits printfExact(Real value) {
    return printfRounded(value, 60);
}

// Whole numbers up to 2^127 and values of up to 27 binary places are expanded in
// integer arithmetic; those just beyond either limit, by printf. Both give the
// digits glibc prints.
TEST(DecimalDigits, ValuesOfFewBinaryPlacesAreExact) {
    std::mt19937_64 random(20261216);
    for (int places = 0; places <= 30; ++places) {
        for (int i = 0; i < 200; ++i) {
            const int bits = 1 + static_cast<int>(random() % 64);
            const std::uint64_t odd = (random() >> (64 - bits)) | 1u;
            const Real value =
                extended::fromLongDouble(std::ldexp(static_cast<long double>(odd), -places));
            for (const Real signedValue : {value, -value}) {
                const DecimalDigits ours = exactDecimal(signedValue);
                const DecimalDigits theirs = printfExact(signedValue);
                ASSERT_EQ(ours.digits, theirs.digits) << odd << " / 2^" << places;
                ASSERT_EQ(ours.pointPosition, theirs.pointPosition) << odd << " / 2^" << places;
                ASSERT_EQ(ours.negative, theirs.negative);
            }
        }
    }
    for (int shift = 0; shift <= 70; ++shift) {
        const long double whole = std::ldexp(static_cast<long double>(random() | 1u), shift);
        const DecimalDigits ours = exactDecimal(extended::fromLongDouble(whole));
        const DecimalDigits theirs = printfExact(extended::fromLongDouble(whole));
        ASSERT_EQ(ours.digits, theirs.digits) << std::hexfloat << whole;
        ASSERT_EQ(ours.pointPosition, theirs.pointPosition) << std::hexfloat << whole;
    }
    // Figures as the panels hold them.
    for (const long double figure :
         {1.7L, static_cast<long double>(1.7f), 0.28L, static_cast<long double>(0.28f), 1e18L,
          123456789.0L, static_cast<long double>(2.5), 0.5L, 1.0L}) {
        const Real value = extended::fromLongDouble(figure);
        const DecimalDigits ours = exactDecimal(value);
        const DecimalDigits theirs = printfRounded(value, 80);
        EXPECT_EQ(ours.digits, theirs.digits) << std::hexfloat << figure;
        EXPECT_EQ(ours.pointPosition, theirs.pointPosition) << std::hexfloat << figure;
    }
}

}  // namespace
