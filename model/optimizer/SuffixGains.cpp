#include "model/optimizer/SuffixGains.h"

#include <algorithm>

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
}

long double SuffixGains::most(std::size_t from, int slots, bool unique,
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
