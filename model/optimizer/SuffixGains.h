#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

#include "model/optimizer/ProductBound.h"

namespace optimizer {

// The most that up to six more items, chosen from a position of the pool on, add to
// one gain that each item adds to on its own.
class SuffixGains {
  public:
    // `gains[i]` is at least what one copy of pool item i adds, `prices[i]` its price.
    SuffixGains(const std::vector<long double>& gains, const std::vector<long double>& prices);

    // At least what up to `slots` copies of the items from `from` on add together
    // (each item once where `unique`), for at most `goldLeft` gold where given.
    long double most(std::size_t from, int slots, bool unique,
                     std::optional<std::int64_t> goldLeft) const;

    // The same bound in ProductReal: most() itself where that is long double; where it
    // is narrower, a value of it at least most()'s from the sums and corners below.
    ProductReal mostInProductReal(std::size_t from, int slots, bool unique,
                                  std::optional<std::int64_t> goldLeft) const;

    // Whether the items from `from` on give the same as those from `from` - 1 on.
    bool sameAsBefore(std::size_t from) const;

  private:
    struct Suffix {
        long double largest = 0.0L;  // per copy, at least 0
        // The corners of the least concave nondecreasing function of the price that
        // lies above every item's (price - shift, gain) and (0, 0): the most one slot
        // can add on average when the slots spend that much each on average, every slot
        // (a free one too) counted `shift` dearer so that no price is negative.
        std::vector<std::pair<long double, long double>> byPrice;
        std::array<long double, 7> bestSums{};  // of 0 to 6 distinct items
        // In ProductReal: k x largest and bestSums[k] as long double computes them,
        // each rounded up, and the corners rounded to nearest (cornersIn()).
        std::array<ProductReal, 7> multiplesUp{};
        std::array<ProductReal, 7> bestSumsUp{};
        std::vector<std::pair<ProductReal, ProductReal>> byPriceInProductReal;

        bool operator==(const Suffix&) const = default;
    };

    long double mostInLongDouble(std::size_t from, int slots, bool unique,
                                 std::optional<std::int64_t> goldLeft) const;

    long double shift_ = 0.0L;  // the least price if negative, else 0
    // Whether shift_ is a whole number that ProductReal holds with every gold left up to
    // 2^52 and every sum of such gold and up to 7 shifts.
    bool shiftIsWhole_ = false;
    ProductReal shiftInReal_ = 0;   // the same value there
    std::vector<Suffix> suffixes_;  // one per pool position, and an empty one at the end
};

}  // namespace optimizer
