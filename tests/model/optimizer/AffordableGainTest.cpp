// What the slots add on average for the gold left, in both of its types, against the
// function's value at the exact share computed in long double: never below it, on
// random concave functions with whole and fractional prices, gold from none to past
// the last corner and on and beside the corners, and little above it.
#include <gtest/gtest.h>

#include <cmath>
#include <random>

#include "model/optimizer/AffordableGain.h"

namespace {

using optimizer::GainCorners;

// A concave nondecreasing function through (0, 0): segments of falling slopes.
GainCorners randomCorners(std::mt19937_64& random, bool wholePrices) {
    std::uniform_real_distribution<double> width(1.0, 5000.0);
    std::uniform_real_distribution<double> fall(0.05, 1.0);
    GainCorners corners = {{0.0L, 0.0L}};
    long double slope = std::uniform_real_distribution<double>(1.0e-3, 1.0e4)(random);
    const int count = std::uniform_int_distribution<int>(1, 12)(random);
    for (int k = 0; k < count; ++k) {
        long double step = width(random);
        if (wholePrices) {
            step = std::ceil(step);
        }
        const auto& [x, y] = corners.back();
        corners.push_back({x + step, y + slope * step});
        slope *= fall(random);
    }
    return corners;
}

template <class Real>
void expectAtLeastTheValue(const char* type) {
    std::mt19937_64 random(7);
    for (int trial = 0; trial < 4000; ++trial) {
        const GainCorners corners = randomCorners(random, trial % 2 == 0);
        const int slots = 1 + trial % 6;
        const long double last = corners.back().first * slots;
        long double gold = std::uniform_real_distribution<double>(0.0, 1.2)(random) * last;
        if (trial % 3 == 0) {
            gold = std::floor(gold);
        }
        if (trial % 50 == 0) {
            gold = 0.0L;
        }
        if (trial % 5 == 1) {
            // A share on a corner or a few long double steps beside it, where rounding
            // to the narrower type may find the neighbouring segment.
            std::uniform_int_distribution<std::size_t> corner(1, corners.size() - 1);
            gold = corners[corner(random)].first * slots;
            for (int step = trial % 4; step > 0; --step) {
                gold = std::nextafter(gold, trial % 3 == 0 ? 0.0L : INFINITY);
            }
        }
        const long double share = gold / slots;
        const long double exact = slots * optimizer::gainAt(corners, share, share);
        const long double bound = optimizer::affordableGain<Real>(corners, gold, slots);
        ASSERT_GE(bound, exact) << type << " trial " << trial;
        ASSERT_LE(bound, exact * (1.0L + 2.0e-12L) + 2.0e-9L) << type << " trial " << trial;
    }
}

TEST(AffordableGainTest, IsAtLeastWhatTheSlotsAddAndLittleMore) {
    expectAtLeastTheValue<long double>("long double");
    expectAtLeastTheValue<double>("double");
}

}  // namespace
