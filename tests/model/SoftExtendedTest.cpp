// The integer extended type against the x87, bit for bit: hard cases first, then a
// few million operands drawn where the formulas live, then raw encodings.

#include "model/SoftExtended.h"

#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <limits>
#include <random>
#include <vector>

#if defined(__x86_64__) || defined(__i386__)

#include "model/ExtendedArithmetic.h"
#include "tests/support/ExtendedAgainstX87.h"

namespace {

using extended::SoftReal;
using test_support::canonical;
using test_support::firstDifference;

constexpr std::uint64_t kIntegerBit = std::uint64_t{1} << 63;

// Significands whose neighbours round differently: one, one ulp above, all ones,
// halves and alternating bits.
const std::uint64_t kSignificands[] = {
    kIntegerBit,         kIntegerBit | 1,     ~std::uint64_t{0},   ~std::uint64_t{0} - 1,
    0xC000000000000000u, 0xC000000000000001u, 0xAAAAAAAAAAAAAAAAu, 0xD555555555555555u,
    0x8000000100000000u, 0x80000000FFFFFFFFu, 0x8000000000000003u, 0xFFFFFFFF00000000u,
};

// Exponents at both ends of the range and around 1, in the sign-and-exponent word.
const std::uint16_t kExponents[] = {0,      1,      2,      63,     64,     0x3FFE, 0x3FFF,
                                    0x4000, 0x403D, 0x403E, 0x403F, 0x4040, 0x7FFD, 0x7FFE};

void expectAllAgree(SoftReal a, SoftReal b) {
    const std::string difference = firstDifference(a, b);
    ASSERT_TRUE(difference.empty()) << difference;
}

TEST(SoftExtendedAgainstX87, SumsOfEveryDistanceRoundAndCarryAlike) {
    // Shifting the smaller operand by 0 to 130 places puts its bits on the rounding
    // position, half below it (a tie), past the sticky range and beyond all.
    for (const std::uint64_t big : kSignificands) {
        for (const std::uint64_t small : kSignificands) {
            for (int distance = 0; distance <= 130; ++distance) {
                const auto exponent = static_cast<std::uint16_t>(0x3FFF + 70 - distance);
                for (const std::uint16_t sign : {0, 0x8000}) {
                    expectAllAgree(canonical(0x3FFF + 70, big),
                                   canonical(static_cast<std::uint16_t>(exponent | sign), small));
                }
            }
        }
    }
}

TEST(SoftExtendedAgainstX87, ProductsAndQuotientsAtTheEndsOfTheRange) {
    // Overflow to infinity, results that become denormal or vanish, and the carry
    // of a product of two all-ones significands.
    for (const std::uint16_t ea : kExponents) {
        for (const std::uint16_t eb : kExponents) {
            for (const std::uint64_t sa : kSignificands) {
                for (const std::uint64_t sb : kSignificands) {
                    expectAllAgree(canonical(ea, sa), canonical(eb | 0x8000, sb));
                }
            }
        }
    }
}

TEST(SoftExtendedAgainstX87, ExactTiesOfWholeNumberProducts) {
    // (2^i + 1) x (2^j + 1) needs i + j + 1 bits: for i + j = 64 the lowest bit is
    // exactly half an ulp, and the even neighbour wins.
    for (int i = 1; i < 64; ++i) {
        for (int j = 1; j < 64; ++j) {
            const SoftReal a(std::uint64_t{1} << i | 1);
            const SoftReal b((std::uint64_t{1} << j) + 1);
            expectAllAgree(a, b);
            expectAllAgree(a, -b);
            expectAllAgree(SoftReal((std::uint64_t{1} << i) - 1), b);
        }
    }
}

TEST(SoftExtendedAgainstX87, SpecialValues) {
    const double inf = std::numeric_limits<double>::infinity();
    const std::vector<SoftReal> specials = {
        SoftReal(0.0),
        SoftReal(-0.0),
        SoftReal(inf),
        SoftReal(-inf),
        SoftReal(std::numeric_limits<double>::quiet_NaN()),
        SoftReal::fromBits(0xFFFF, 0xC000000000000000),  // the real indefinite
        SoftReal::fromBits(0x7FFF, 0x8000000000000001),  // a signalling NaN
        SoftReal::fromBits(0x7FFF, 0xE000000000000000),
        SoftReal::fromBits(0x0000, 1),  // the smallest denormal
        SoftReal::fromBits(0x8000, 0x7FFFFFFFFFFFFFFF),
        SoftReal::fromBits(0x7FFE, ~std::uint64_t{0}),  // the largest finite value
        SoftReal(1.0),
        SoftReal(-2.5),
        SoftReal(0.5),
        SoftReal(std::uint64_t{1} << 63),  // no 64-bit integer holds it
        -SoftReal(std::uint64_t{1} << 63),
        SoftReal(~std::uint64_t{0}),
        SoftReal(1e30),
        SoftReal(4294967296.5),
        SoftReal(-4503599627370496.5),
    };
    for (const SoftReal a : specials) {
        for (const SoftReal b : specials) {
            expectAllAgree(a, b);
        }
    }
}

TEST(SoftExtendedAgainstX87, WholeNumbersTiesAndTheIntegerIndefinite) {
    for (const std::int64_t n :
         {std::int64_t{0}, std::int64_t{-1}, std::int64_t{19}, std::int64_t{INT32_MIN},
          std::int64_t{INT32_MAX}, std::int64_t{INT64_MIN}, std::int64_t{INT64_MAX},
          std::int64_t{0x7FFFFFFFFFFFFC01}}) {
        const std::string difference = test_support::integerDifference(n);
        EXPECT_TRUE(difference.empty()) << difference;
    }
    // Halves from -8.5 to 8.5 round to the even neighbour.
    for (int twice = -17; twice <= 17; ++twice) {
        const SoftReal half = SoftReal(twice) / SoftReal(2);
        expectAllAgree(half, SoftReal(twice));
    }
}

// Operands like the formulas': whole values of the 32-bit fields, Singles and
// Doubles with a few decimals, the stored constants, and one operation on them.
class FormulaOperands {
  public:
    explicit FormulaOperands(std::uint32_t seed) : random_(seed) {}

    SoftReal next() {
        switch (pick(6)) {
            case 0:
                return SoftReal(static_cast<std::int32_t>(pick(4001)) - 2000);
            case 1:
                return SoftReal(static_cast<std::int32_t>(random_()));
            case 2:
                return SoftReal(static_cast<float>(static_cast<int>(pick(200001)) - 100000) /
                                100.0f);
            case 3:
                return SoftReal(static_cast<double>(static_cast<int>(pick(200001)) - 100000) /
                                1000.0);
            case 4: {
                const extended::Real constants[] = {extended::k0_01, extended::k0_03,
                                                    extended::k0_04, extended::k0_06,
                                                    extended::k0_14};
                const extended::Bits bits = extended::bitsOf(constants[pick(5)]);
                return SoftReal::fromBits(bits.signExponent, bits.significand);
            }
            default:
                return combined();
        }
    }

  private:
    std::uint32_t pick(std::uint32_t count) {
        return std::uniform_int_distribution<std::uint32_t>(0, count - 1)(random_);
    }
    SoftReal combined() {
        const SoftReal a = SoftReal(static_cast<std::int32_t>(pick(20001)) - 10000);
        const SoftReal b = SoftReal(static_cast<float>(pick(100001)) / 1000.0f);
        switch (pick(4)) {
            case 0:
                return a + b;
            case 1:
                return a * b;
            case 2:
                return b / SoftReal(static_cast<std::int32_t>(pick(500)) + 1);
            default:
                return a * SoftReal(0.14) + b;
        }
    }

    std::mt19937 random_;
};

TEST(SoftExtendedAgainstX87, MillionsOfOperandsWhereTheFormulasLive) {
    FormulaOperands operands(23);
    for (int i = 0; i < 1'000'000; ++i) {
        const SoftReal a = operands.next();
        const SoftReal b = operands.next();
        const std::string difference = firstDifference(a, b);
        ASSERT_TRUE(difference.empty()) << difference;
    }
}

TEST(SoftExtendedAgainstX87, RandomEncodingsOfEveryExponent) {
    std::mt19937_64 random(80);
    for (int i = 0; i < 500'000; ++i) {
        const auto word = static_cast<std::uint16_t>(random());
        // Half the pairs share an exponent region, so that sums cancel and quotients
        // land near 1.
        const auto other =
            static_cast<std::uint16_t>(i % 2 == 0 ? random() : word ^ (random() & 0x8003));
        const SoftReal a = canonical(word, random());
        const SoftReal b = canonical(other, random());
        const std::string difference = firstDifference(a, b);
        ASSERT_TRUE(difference.empty()) << difference;
    }
}

TEST(SoftExtendedAgainstX87, WideningEveryKindOfSingleAndDouble) {
    std::mt19937_64 random(32);
    for (int i = 0; i < 200'000; ++i) {
        const auto doubleBits = random();
        const double d = std::bit_cast<double>(doubleBits);
        const float f = std::bit_cast<float>(static_cast<std::uint32_t>(doubleBits));
        const SoftReal fromDouble(d);
        const SoftReal fromFloat(f);
        const long double hardDouble = d;
        const long double hardFloat = f;
        ASSERT_EQ(test_support::hexOf(fromDouble),
                  test_support::hexOf(test_support::softOf(hardDouble)))
            << doubleBits;
        ASSERT_EQ(test_support::hexOf(fromFloat),
                  test_support::hexOf(test_support::softOf(hardFloat)))
            << doubleBits;
    }
}

}  // namespace

#endif
