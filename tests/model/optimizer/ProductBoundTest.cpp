// The products' bound in both of its types against the same formula in long double:
// in long double it is that formula, bit for bit (the desktop program's bound); in
// double it is never below it, most of all where the sum's terms cancel and double's
// roundings alone would put it below, and no looser than its allowance; the bound of
// sums computed in double never below the formula on the exact sums.
#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <vector>

#include "model/optimizer/ProductBound.h"

namespace {

struct Case {
    long double x;
    long double y;
    std::vector<long double> gains;  // one per lambda
};

const std::vector<long double> kLambdas = {0.03125L, 0.1L, 0.7L, 1.0L, 3.3L, 17.0L, 1000.0L};

long double inLongDouble(const Case& c, const std::vector<long double>& lambdas) {
    long double least = INFINITY;
    for (std::size_t k = 0; k < lambdas.size(); ++k) {
        const long double sum = std::max(0.0L, lambdas[k] * c.x + c.y / lambdas[k] + c.gains[k]);
        least = std::min(least, sum * sum / 4.0L);
    }
    return least;
}

long double largestSize(const Case& c, const std::vector<long double>& lambdas) {
    long double size = 0.0L;
    for (std::size_t k = 0; k < lambdas.size(); ++k) {
        size = std::max(size, std::fabs(lambdas[k] * c.x) + std::fabs(c.y / lambdas[k]) +
                                  std::fabs(c.gains[k]));
    }
    return size;
}

// Sums that cancel to a few units or less out of up to 10^7, and plain ones.
std::vector<Case> cases(std::vector<long double>& lambdas) {
    std::mt19937_64 random(20270104);
    std::uniform_real_distribution<double> large(-1.0e7, 1.0e7);
    std::uniform_real_distribution<double> small(-4.0, 4.0);
    std::uniform_real_distribution<double> ratio(-3.0, 3.0);
    lambdas = kLambdas;
    for (int k = 0; k < 5; ++k) {
        lambdas.push_back(static_cast<double>(std::pow(10.0L, ratio(random))));
    }
    std::vector<Case> all = {
        {1.0e7L, -1.0e7L, std::vector<long double>(lambdas.size(), 0.0L)},
        {0.0L, 0.0L, std::vector<long double>(lambdas.size(), 0.0L)},
        {-5.0L, 3.0L, std::vector<long double>(lambdas.size(), -1.0e6L)},
        {123456.789L, 987.654321L, std::vector<long double>(lambdas.size(), 42.0L)},
    };
    for (int trial = 0; trial < 20000; ++trial) {
        Case c{large(random), large(random), {}};
        for (const long double lambda : lambdas) {
            const long double terms = lambda * c.x + c.y / lambda;
            c.gains.push_back(trial % 4 == 0 ? large(random) : -terms + small(random));
        }
        all.push_back(c);
    }
    return all;
}

TEST(ProductBoundTest, InLongDoubleIsTheFormulaAsItStands) {
    std::vector<long double> lambdas;
    for (const Case& c : cases(lambdas)) {
        const long double bound = optimizer::productBound<long double>(
            c.x, c.y, lambdas, [&](std::size_t k) { return c.gains[k]; });
        ASSERT_EQ(bound, inLongDouble(c, lambdas)) << c.x << " " << c.y;
    }
}

TEST(ProductBoundTest, InDoubleIsNeverBelowTheFormulaAndWithinItsAllowance) {
    std::vector<long double> lambdas;
    std::size_t lowerWithoutAllowance = 0;
    for (const Case& c : cases(lambdas)) {
        const long double bound = optimizer::productBound<double>(
            c.x, c.y, lambdas, [&](std::size_t k) { return c.gains[k]; });
        const long double exact = inLongDouble(c, lambdas);
        const long double size = largestSize(c, lambdas);
        const long double allowance = 16.0L * 0x1p-53L * size * size;
        ASSERT_GE(bound, exact) << c.x << " " << c.y;
        ASSERT_LE(bound, exact * (1.0L + 0x1p-50L) + allowance) << c.x << " " << c.y;
        // The same sums in double without the allowance: the cases do catch a bound
        // that leaves it out.
        double least = INFINITY;
        for (std::size_t k = 0; k < lambdas.size(); ++k) {
            const double lambda = static_cast<double>(lambdas[k]);
            const double sum = std::max(0.0, lambda * static_cast<double>(c.x) +
                                                 static_cast<double>(c.y) / lambda +
                                                 static_cast<double>(c.gains[k]));
            least = std::min(least, sum * sum / 4.0);
        }
        lowerWithoutAllowance += least < exact ? 1 : 0;
    }
    EXPECT_GT(lowerWithoutAllowance, 100u);
}

// A sum of up to eleven terms factor x value, as FormulaBound's linear sums: the exact
// sum in long double, the sum and the size of its terms as double computes them from
// the factors rounded, and the most the sum's terms are in size.
struct Sum {
    long double exact = 0.0L;
    double sum = 0.0;
    double size = 0.0;
};

Sum sumOf(const std::vector<std::pair<long double, double>>& terms) {
    Sum s;
    for (const auto& [factor, value] : terms) {
        s.exact += factor * value;
        const double term = static_cast<double>(factor) * value;
        s.sum += term;
        s.size += std::fabs(term);
    }
    return s;
}

// Sums whose terms cancel to a few units or less out of up to 10^7, with factors that
// double does not hold (0.14, a third), and the gains cancelling the lambdas' sums.
TEST(ProductBoundTest, OfSumsInDoubleIsNeverBelowTheFormulaOnTheExactSums) {
    std::mt19937_64 random(20270105);
    std::uniform_real_distribution<double> large(-1.0e7, 1.0e7);
    std::uniform_int_distribution<int> count(1, 11);
    std::uniform_int_distribution<int> whole(-100000, 100000);
    std::vector<long double> lambdas;
    cases(lambdas);
    std::vector<double> lambdasInDouble(lambdas.begin(), lambdas.end());
    const long double factors[] = {0.14L, 1.0L / 3.0L, 19.0L, 0.06L * 0.14L, 1.0L, 13.0L};
    const auto randomSum = [&](bool cancelling) {
        std::vector<std::pair<long double, double>> terms;
        long double total = 0.0L;
        for (int k = count(random); k > 0; --k) {
            const long double factor = factors[std::size_t(whole(random) & 0xFFFF) % 6];
            const double value = k % 2 == 0 ? whole(random) : static_cast<float>(large(random));
            terms.push_back({factor, value});
            total += factor * value;
        }
        if (cancelling) {
            terms.push_back({1.0L, -std::round(static_cast<double>(total))});
        }
        return sumOf(terms);
    };
    std::size_t lowerWithoutAllowance = 0;
    for (int trial = 0; trial < 20000; ++trial) {
        const Sum x = randomSum(trial % 3 != 0);
        const Sum y = randomSum(trial % 5 != 0);
        std::vector<long double> gains;
        for (const long double lambda : lambdas) {
            const long double terms = lambda * x.exact + y.exact / lambda;
            gains.push_back(trial % 4 == 0 ? large(random)
                                           : static_cast<double>(
                                                 -terms + std::uniform_real_distribution<double>(
                                                              -4.0, 4.0)(random)));
        }
        const Case exact{x.exact, y.exact, gains};
        const long double bound = optimizer::productBoundOfSums<double>(
            x.sum, x.size, y.sum, y.size, lambdasInDouble,
            [&](std::size_t k) { return static_cast<double>(gains[k]); });
        const long double formula = inLongDouble(exact, lambdas);
        ASSERT_GE(bound, formula) << trial;
        const long double size = largestSize({x.size, y.size, gains}, lambdas);
        ASSERT_LE(bound, formula * (1.0L + 0x1p-50L) + 64.0L * 0x1p-53L * size * size) << trial;
        const double plain = optimizer::productBound<double>(
            x.sum, y.sum, lambdas, [&](std::size_t k) { return gains[k]; });
        lowerWithoutAllowance += plain < formula ? 1 : 0;
    }
    // The bound that takes the sums as exact falls below on some: the cases need the
    // sums' allowance.
    EXPECT_GT(lowerWithoutAllowance, 10u);
}

}  // namespace
