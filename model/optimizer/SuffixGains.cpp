#include "model/optimizer/SuffixGains.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "model/optimizer/AffordableGain.h"

namespace optimizer {

namespace {

// The corners of the least concave nondecreasing function above (0, 0) and the
// (price, gain) of the items from `from` on, in ascending price.
std::vector<std::pair<long double, long double>> upperCorners(
    const std::vector<long double>& gains, const std::vector<long double>& prices,
    long double shift, std::size_t from) {
    std::vector<std::pair<long double, long double>> points = {{0.0L, 0.0L}};
    for (std::size_t i = from; i < gains.size(); ++i) {
        if (gains[i] > 0.0L) {
            points.push_back({prices[i] - shift, gains[i]});
        }
    }
    std::sort(points.begin(), points.end());
    std::vector<std::pair<long double, long double>> hull;
    for (const auto& point : points) {
        // A dearer point that adds no more is never a corner; a point at the price of
        // the last corner adds more than it (the points come in ascending gain too).
        if (!hull.empty() && point.second <= hull.back().second) {
            continue;
        }
        if (!hull.empty() && hull.back().first == point.first) {
            hull.pop_back();
        }
        // A corner on or below the line from the one before it to this point is none.
        while (hull.size() >= 2) {
            const auto& [x1, y1] = hull[hull.size() - 2];
            const auto& [x2, y2] = hull.back();
            const long double cross =
                (x2 - x1) * (point.second - y1) - (y2 - y1) * (point.first - x1);
            if (cross < 0.0L) {
                break;
            }
            hull.pop_back();
        }
        hull.push_back(point);
    }
    return hull;
}

// The least value of `Real` not below `value`.
template <class Real>
Real roundedUp(long double value) {
    Real rounded = static_cast<Real>(value);
    if (static_cast<long double>(rounded) < value) {
        rounded = std::nextafter(rounded, std::numeric_limits<Real>::infinity());
    }
    return rounded;
}

constexpr bool kNarrow =
    std::numeric_limits<ProductReal>::digits < std::numeric_limits<long double>::digits;
constexpr int kMostSlots = 6;
constexpr std::int64_t kExactGold = std::int64_t{1} << 52;
constexpr long double kExactShift = 562949953421312.0L;  // 2^49

}  // namespace

SuffixGains::SuffixGains(const std::vector<long double>& gains,
                         const std::vector<long double>& prices)
    : suffixes_(gains.size() + 1) {
    for (const long double price : prices) {
        shift_ = std::min(shift_, price);
    }
    suffixes_.back().byPrice = upperCorners(gains, prices, shift_, gains.size());
    for (std::size_t i = gains.size(); i-- > 0;) {
        Suffix& suffix = suffixes_[i];
        suffix = suffixes_[i + 1];
        const long double gain = std::max(0.0L, gains[i]);
        suffix.largest = std::max(suffix.largest, gain);
        // The best sums of 0 to 6 distinct items: insert this item's gain.
        std::array<long double, 7> steps{};
        for (std::size_t k = 1; k < 7; ++k) {
            steps[k] = suffix.bestSums[k] - suffix.bestSums[k - 1];
        }
        std::array<long double, 7> merged{};
        std::size_t taken = 1;
        bool inserted = false;
        for (std::size_t k = 1; k < 7; ++k) {
            if (!inserted && gain > steps[taken]) {
                merged[k] = gain;
                inserted = true;
            } else {
                merged[k] = steps[taken++];
            }
        }
        for (std::size_t k = 1; k < 7; ++k) {
            suffix.bestSums[k] = suffix.bestSums[k - 1] + merged[k];
        }
        suffix.byPrice = upperCorners(gains, prices, shift_, i);
    }
    shiftIsWhole_ = std::floor(shift_) == shift_ && shift_ > -kExactShift;
    shiftInReal_ = static_cast<ProductReal>(shift_);
    for (Suffix& suffix : suffixes_) {
        for (int k = 0; k <= kMostSlots; ++k) {
            const auto slot = static_cast<std::size_t>(k);
            suffix.multiplesUp[slot] =
                roundedUp<ProductReal>(static_cast<long double>(k) * suffix.largest);
            suffix.bestSumsUp[slot] = roundedUp<ProductReal>(suffix.bestSums[slot]);
        }
        suffix.byPriceInProductReal = cornersIn<ProductReal>(suffix.byPrice);
    }
}

long double SuffixGains::most(std::size_t from, int slots, bool unique,
                              std::optional<std::int64_t> goldLeft) const {
    if constexpr (kNarrow) {
        return mostInProductReal(from, slots, unique, goldLeft);
    } else {
        return mostInLongDouble(from, slots, unique, goldLeft);
    }
}

ProductReal SuffixGains::mostInProductReal(std::size_t from, int slots, bool unique,
                                           std::optional<std::int64_t> goldLeft) const {
    if constexpr (!kNarrow) {
        return mostInLongDouble(from, slots, unique, goldLeft);
    } else {
        // The sums rounded up, at least long double's; the gold left, a whole number,
        // and the shift's multiple held exactly, and so their difference: the function
        // of affordableGainFrom() at least its value there.
        const bool exact =
            goldLeft && shiftIsWhole_ && *goldLeft <= kExactGold && *goldLeft >= -kExactGold;
        if (slots <= 0 || slots > kMostSlots || (goldLeft && !exact)) {
            return roundedUp<ProductReal>(mostInLongDouble(from, slots, unique, goldLeft));
        }
        const Suffix& suffix = suffixes_[from];
        const auto slot = static_cast<std::size_t>(slots);
        ProductReal most = unique ? suffix.bestSumsUp[slot] : suffix.multiplesUp[slot];
        if (goldLeft) {
            const ProductReal gold = static_cast<ProductReal>(*goldLeft) -
                                     shiftInReal_ * static_cast<ProductReal>(slots);
            if (gold >= 0) {
                most = std::min(most, affordableGainFrom(suffix.byPriceInProductReal, gold, slots));
            }
        }
        return most;
    }
}

long double SuffixGains::mostInLongDouble(std::size_t from, int slots, bool unique,
                                          std::optional<std::int64_t> goldLeft) const {
    if (slots <= 0) {
        return 0.0L;
    }
    const Suffix& suffix = suffixes_[from];
    long double most = unique ? suffix.bestSums[static_cast<std::size_t>(slots)]
                              : static_cast<long double>(slots) * suffix.largest;
    // Every slot counts `shift_` dearer (a free one too): the gold left grows by as much.
    const long double gold = goldLeft ? *goldLeft - shift_ * slots : -1.0L;
    if (gold >= 0.0L) {
        // Slots that spend the gold left on average each add at most the function's
        // value there.
        most = std::min(most, affordableGain<ProductReal>(suffix.byPrice, gold, slots));
    }
    return most;
}

bool SuffixGains::sameAsBefore(std::size_t from) const {
    return from > 0 && suffixes_[from] == suffixes_[from - 1];
}

}  // namespace optimizer
