// The value axis of the growth chart at round numbers.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "display/ChartScale.h"

namespace {

TEST(ChartScale, BoundsAreMultiplesOfAOneTwoFiveStep) {
    struct Case {
        double low, high;
        int intervals;
        display::AxisScale expected;
    };
    // For 0 to 1001 in 5 intervals, a step of 200 would need 6 to reach 1200, so the step becomes
    // 500 and the top 1500. An empty range is widened: 250 to 250 becomes 250 to 251.
    const std::vector<Case> cases{
        {0, 1000, 5, {0, 1000, 200}},   {0, 1001, 5, {0, 1500, 500}},
        {113, 1877, 6, {0, 2000, 500}}, {0.4, 3.7, 4, {0, 4, 1}},
        {-12, 48, 6, {-20, 60, 20}},    {0.012, 0.047, 4, {0.01, 0.05, 0.01}},
        {250, 250, 4, {250, 251, 0.5}},
    };
    for (const Case& c : cases) {
        const display::AxisScale scale = display::niceScale(c.low, c.high, c.intervals);
        EXPECT_NEAR(scale.low, c.expected.low, 1e-9) << c.low << ".." << c.high;
        EXPECT_NEAR(scale.high, c.expected.high, 1e-9) << c.low << ".." << c.high;
        EXPECT_NEAR(scale.step, c.expected.step, 1e-12) << c.low << ".." << c.high;
    }
}

TEST(ChartScale, HoldsTheRangeInAtMostTheIntervalsAsked) {
    // The lows start at -730 and the spans grow from 0.3, so the ranges lie below zero, across it
    // and above it.
    for (double low = -730; low < 5000; low += 311.7) {
        for (double span = 0.3; span < 90000; span *= 3.1) {
            for (int intervals = 1; intervals <= 8; ++intervals) {
                const display::AxisScale scale = display::niceScale(low, low + span, intervals);
                ASSERT_LE(scale.low, low);
                ASSERT_GE(scale.high, low + span);
                // A range on both sides of zero takes two intervals at least.
                const int allowed = low < 0 && low + span > 0 ? std::max(intervals, 2) : intervals;
                // Both ends are multiples of the step, so a range across zero reaches at least one
                // step to each side, which makes two. The small allowance below absorbs the
                // rounding of this division.
                const double steps = (scale.high - scale.low) / scale.step;
                ASSERT_LE(steps, allowed + 1e-6);
                // Divides the step by its own power of ten, which leaves the leading figure: 500 /
                // 100 gives 5.
                const double mantissa =
                    scale.step / std::pow(10.0, std::floor(std::log10(scale.step)));
                ASSERT_TRUE(std::abs(mantissa - 1) < 1e-9 || std::abs(mantissa - 2) < 1e-9 ||
                            std::abs(mantissa - 5) < 1e-9)
                    << scale.step;
            }
        }
    }
}

}  // namespace
