/*
 * Pins down the exact text that three number formatters give: plain integers, reals shown to 15
 * significant digits, and reals laid out by a width-and-decimals pattern. Two tables of values
 * with their expected texts run through parameterized tests using "." as separator, and separate
 * tests cover other separators and rejected patterns. The cases sit on the edges where a change in
 * rounding, sign or notation would show first.
 */
#include "display/NumberText.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <stdexcept>
#include <string>

#include "model/ExtendedHost.h"

namespace {

using display::decimalText;
using display::fixedText;
using display::generalRealText;

TEST(DecimalText, SignedDigitsWithoutGrouping) {
    EXPECT_EQ(decimalText(0), "0");
    EXPECT_EQ(decimalText(2450), "2450");
    EXPECT_EQ(decimalText(-14), "-14");
    // The magnitude of this minimum does not fit in a signed 64-bit integer, so negating the value
    // before taking its digits would overflow.
    EXPECT_EQ(decimalText(std::numeric_limits<std::int64_t>::min()), "-9223372036854775808");
}

struct GeneralCase {
    extended::Real value;
    const char* text;
};

// GoogleTest uses this to print the parameter of a failing case. Without it the struct would
// appear as raw bytes.
std::ostream& operator<<(std::ostream& out, const GeneralCase& c) {
    return out << c.text;
}

class GeneralRealTextTest : public ::testing::TestWithParam<GeneralCase> {};

TEST_P(GeneralRealTextTest, RoundsTo15DigitsAndDropsTrailingZeros) {
    EXPECT_EQ(generalRealText(GetParam().value, "."), GetParam().text);
}

// The notation is chosen after rounding: 999999999999999.5 has 16 digits, rounds up to 10^15 and
// so prints as 1E15, while 123456789012345 stays positional. In 99999999999999.75 the 15th digit
// is the 7 and the 5 after it carries it to 8. Negative zero loses its sign, and infinities and
// NaN become words. 3.64519953188247E-4951 is the smallest positive subnormal of the 80-bit
// format, far below the range of a double.
INSTANTIATE_TEST_SUITE_P(
    Values, GeneralRealTextTest,
    ::testing::Values(
        GeneralCase{2.0, "2"}, GeneralCase{1.5, "1.5"}, GeneralCase{1.85, "1.85"},
        GeneralCase{0.0, "0"}, GeneralCase{-0.0, "0"}, GeneralCase{-2.5, "-2.5"},
        // A single's exact value shows beyond its own precision.
        GeneralCase{0.28f, "0.280000001192093"}, GeneralCase{1.3f, "1.29999995231628"},
        // 16 x 0.14 - 1 with the stored constant just above 0.14.
        GeneralCase{16 * extended::k0_14 - 1, "1.24"},
        GeneralCase{22 * extended::k0_14 + 5 - 1, "7.08"},
        // Rounding half away from zero at the 15th digit, carrying through nines.
        // (exact binary ties at the 16th digit).
        GeneralCase{extended::fromLongDouble(123456789012345.5L), "123456789012346"},
        GeneralCase{extended::fromLongDouble(-123456789012345.5L), "-123456789012346"},
        GeneralCase{extended::fromLongDouble(99999999999999.75L), "99999999999999.8"},
        GeneralCase{extended::fromLongDouble(9.999999999999994L), "9.99999999999999"},
        // Positional between 0.0001 and 10^15, scientific outside.
        GeneralCase{0.0001, "0.0001"}, GeneralCase{0.00015, "0.00015"},
        GeneralCase{extended::fromLongDouble(0.000015L), "1.5E-5"},
        GeneralCase{extended::fromLongDouble(-0.00001L), "-1E-5"},
        GeneralCase{extended::fromLongDouble(123456789012345.0L), "123456789012345"},
        GeneralCase{extended::fromLongDouble(1e15L), "1E15"},
        GeneralCase{extended::fromLongDouble(999999999999999.5L), "1E15"},
        GeneralCase{extended::fromLongDouble(-2.5e20L), "-2.5E20"},
        GeneralCase{extended::fromLongDouble(1234567890123456789.0L), "1.23456789012346E18"},
        GeneralCase{extended::fromBits(0, 1), "3.64519953188247E-4951"},
        GeneralCase{std::numeric_limits<double>::infinity(), "INF"},
        GeneralCase{-std::numeric_limits<double>::infinity(), "-INF"},
        GeneralCase{std::numeric_limits<double>::quiet_NaN(), "NAN"}));

// The separator also replaces the point inside a scientific mantissa, and 20 shows none at all
// because no fraction is left.
TEST(GeneralRealText, UsesTheGivenSeparator) {
    EXPECT_EQ(generalRealText(1.85, ","), "1,85");
    EXPECT_EQ(generalRealText(extended::fromLongDouble(0.000015L), ","), "1,5E-5");
    EXPECT_EQ(generalRealText(20.0, ","), "20");
}

struct FixedCase {
    const char* pattern;
    extended::Real value;
    const char* text;
};

// The quotes make leading padding visible in a failure message.
std::ostream& operator<<(std::ostream& out, const FixedCase& c) {
    return out << c.pattern << " -> \"" << c.text << '"';
}

class FixedTextTest : public ::testing::TestWithParam<FixedCase> {};

TEST_P(FixedTextTest, RoundsHalfAwayAndPadsToWidth) {
    EXPECT_EQ(fixedText(GetParam().pattern, GetParam().value, "."), GetParam().text);
}

// The width is a minimum: 123.45 under %4.1f gives the five characters 123.5, uncut. Exact binary
// ties such as 1.25 and 2.5 tell half away from zero (1.3 and 3) from half to even (1.2 and 2).
// The minus sign depends on the rounded digits, so -0.04 loses it and -0.05 keeps it as -0.1. In
// the 0.04999... case, rounding to 18 digits first gives 0.05, which then rounds to 0.1.
INSTANTIATE_TEST_SUITE_P(
    Values, FixedTextTest,
    ::testing::Values(FixedCase{"%4.1f", 2.8, " 2.8"}, FixedCase{"%4.1f", 12.5, "12.5"},
                      FixedCase{"%4.1f", -1.4, "-1.4"}, FixedCase{"%4.1f", 5.84f, " 5.8"},
                      FixedCase{"%4.1f", 12.46f, "12.5"}, FixedCase{"%4.1f", 123.45, "123.5"},
                      FixedCase{"%2.1f", 1.3f, "1.3"}, FixedCase{"%2.1f", 0.0f, "0.0"},
                      FixedCase{"%2.1f", 1.25f, "1.3"}, FixedCase{"%2.1f", -1.0f, "-1.0"},
                      FixedCase{"%2.1f", -1.25f, "-1.3"},
                      // Rounds to zero: no minus sign.
                      FixedCase{"%2.1f", -0.04, "0.0"}, FixedCase{"%2.1f", -0.0, "0.0"},
                      FixedCase{"%4.1f", -0.04, " 0.0"}, FixedCase{"%2.1f", -0.05, "-0.1"},
                      FixedCase{"%2.2f", 1.125f, "1.13"}, FixedCase{"%2.2f", 1.47f, "1.47"},
                      FixedCase{"%3.2f", 1.7f, "1.70"}, FixedCase{"%3.2f", 1.45f, "1.45"},
                      FixedCase{"%2.2f", 0.005, "0.01"}, FixedCase{"%2.2f", 0.004, "0.00"},
                      FixedCase{"%2.2f", 9.996, "10.00"}, FixedCase{"%2.2f", 0.28f, "0.28"},
                      // The double nearest 1.005 lies below it, and 18 digits keep that visible.
                      FixedCase{"%2.2f", 1.005, "1.00"},
                      // Beyond 18 significant digits the expansion is rounded first.
                      FixedCase{"%2.1f", extended::fromLongDouble(0.04999999999999999999L), "0.1"},
                      FixedCase{"%2.0f", 2.5, " 3"}, FixedCase{"%1.0f", 0.4, "0"},
                      FixedCase{"%2.1f", extended::fromLongDouble(1e20L),
                                "100000000000000000000.0"},
                      FixedCase{"%6.2f", 3.14159, "  3.14"},
                      FixedCase{"%10.1f", -2.0, "      -2.0"},
                      FixedCase{"%4.1f", std::numeric_limits<double>::infinity(), " INF"}));

// The second separator is two bytes of UTF-8. Padding by bytes would count 2, separator and 8 as
// four places and leave out the leading space. The expected literal is split before the 8 because
// a hex escape would otherwise take that digit in.
TEST(FixedText, UsesTheGivenSeparatorAsOneCharacter) {
    EXPECT_EQ(fixedText("%4.1f", 2.8, ","), " 2,8");
    // A separator of several bytes still counts as one place of the width.
    EXPECT_EQ(fixedText("%4.1f", 2.8, "\xC2\xB7"),
              " 2\xC2\xB7"
              "8");
}

// A pattern needs the percent sign, a width, a point, decimals and a final f, with nothing after
// it. The list breaks these parts in turn, and the streamed pattern tells which entry failed to
// throw.
TEST(FixedText, RejectsPatternsOfAnotherForm) {
    for (const char* pattern :
         {"", "%f", "%2f", "%.1f", "%2.f", "2.1f", "%2.1d", "%a.1f", "%2.1fx"}) {
        EXPECT_THROW(fixedText(pattern, 1.0, "."), std::invalid_argument) << pattern;
    }
}

}  // namespace
