/*
 * Checks how display::parseExtraNumber turns a text and a decimal separator into an optional
 * 32-bit integer. A table of texts with their expected results runs through one parameterised test
 * with a full stop as separator, and a separate test repeats a few forms with a comma. An empty
 * optional is expected both for texts that are not numbers and for values beyond the 64-bit range.
 */
#include "display/ExtraNumber.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace {

struct ParseCase {
    const char* text;
    std::optional<std::int32_t> value;
};

// GoogleTest prints a parameter through this operator, so a failing case shows its text in quotes,
// which keeps leading and trailing spaces visible.
std::ostream& operator<<(std::ostream& out, const ParseCase& c) {
    return out << '"' << c.text << '"';
}

class ParseExtraNumber : public ::testing::TestWithParam<ParseCase> {};

TEST_P(ParseExtraNumber, WithFullStopSeparator) {
    EXPECT_EQ(display::parseExtraNumber(GetParam().text, "."), GetParam().value);
}

// A short name that converts to an empty optional, so that the table below reads as text and
// outcome.
constexpr std::nullopt_t fails = std::nullopt;

// The wrapped values follow from keeping 32 bits: 3000000000 - 4294967296 = -1294967296, and
// 9223372036854775807 has its low 32 bits all set, which is -1. A tie can also come from an
// exponent: 25e-1 is 2.5 and gives 2.
INSTANTIATE_TEST_SUITE_P(
    Texts, ParseExtraNumber,
    ::testing::Values(
        ParseCase{"0", 0}, ParseCase{"7", 7}, ParseCase{" 7 ", 7}, ParseCase{"   12", 12},
        ParseCase{"+3", 3}, ParseCase{"-15", -15}, ParseCase{"-0", 0},
        // Ties to even, also for negatives.
        ParseCase{"2.5", 2}, ParseCase{"3.5", 4}, ParseCase{"-2.5", -2}, ParseCase{"-3.5", -4},
        ParseCase{"2.51", 3}, ParseCase{"0.5", 0}, ParseCase{"1.5", 2},
        // Separator alone or at either end.
        ParseCase{".", 0}, ParseCase{"-.", 0}, ParseCase{".6", 1}, ParseCase{"5.", 5},
        // Exponents, with or without sign and digits.
        ParseCase{"1e2", 100}, ParseCase{"1E2", 100}, ParseCase{"1e", 1}, ParseCase{"1e+", 1},
        ParseCase{"1.5e+1", 15}, ParseCase{"25e-1", 2}, ParseCase{"1e-99999", 0},
        ParseCase{".5e1", 5}, ParseCase{"1e0000000000000000000002", 100},
        ParseCase{"0e99999999999999999999", 0}, ParseCase{"000000000000000000000000042", 42},
        // The low 32 bits of the 64-bit rounded value.
        ParseCase{"4294967297", 1}, ParseCase{"3000000000", -1294967296},
        ParseCase{"-2147483649", 2147483647}, ParseCase{"9223372036854775807", -1},
        ParseCase{"-9223372036854775808", 0},
        // Beyond the 64-bit range.
        ParseCase{"9223372036854775808", fails}, ParseCase{"1e20", fails},
        ParseCase{"-1e19", fails}, ParseCase{"1e99999", fails},
        // Not numbers.
        ParseCase{"", fails}, ParseCase{" ", fails}, ParseCase{"-", fails}, ParseCase{"+", fails},
        ParseCase{"e5", fails}, ParseCase{"-e5", fails}, ParseCase{"1,5", fails},
        ParseCase{"1,000", fails}, ParseCase{"1.2.3", fails}, ParseCase{"--1", fails},
        ParseCase{"+-1", fails}, ParseCase{"1 2", fails}, ParseCase{"- 1", fails},
        ParseCase{"1e2e3", fails}, ParseCase{"1e2.5", fails}, ParseCase{"0x10", fails},
        ParseCase{"inf", fails}, ParseCase{"nan", fails}, ParseCase{"\t1", fails},
        ParseCase{"1\n", fails}, ParseCase{"１", fails}));

// The given separator replaces the full stop instead of joining it, so "1.5" fails here. "1,5" is
// a tie and goes to the even 2.
TEST(ParseExtraNumberSeparator, FollowsTheGivenSeparator) {
    EXPECT_EQ(display::parseExtraNumber("1,5", ","), 2);
    EXPECT_EQ(display::parseExtraNumber("2,5e1", ","), 25);
    EXPECT_EQ(display::parseExtraNumber(",", ","), 0);
    EXPECT_EQ(display::parseExtraNumber("1.5", ","), std::nullopt);
}

}  // namespace
