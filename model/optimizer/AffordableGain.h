#pragma once

#include <algorithm>
#include <cmath>
#include <limits>
#include <type_traits>
#include <utility>
#include <vector>

#include "model/optimizer/ProductBound.h"

namespace optimizer {

// The corners (price, gain), in ascending price, of a concave nondecreasing function
// through (0, 0) and constant after its last corner.
using GainCorners = std::vector<std::pair<long double, long double>>;

// The value of the function with these corners at `price` (not negative), computed in
// `Real` from the segment that holds `price`.
template <class Real>
Real gainAt(const GainCorners& corners, long double price, Real real) {
    const auto after =
        std::upper_bound(corners.begin(), corners.end(), price,
                         [](long double x, const std::pair<long double, long double>& corner) {
                             return x < corner.first;
                         });
    if (after == corners.end()) {
        return static_cast<Real>(corners.back().second);
    }
    const Real x1 = static_cast<Real>((after - 1)->first);
    const Real y1 = static_cast<Real>((after - 1)->second);
    const Real x2 = static_cast<Real>(after->first);
    const Real y2 = static_cast<Real>(after->second);
    if (!(x2 > x1)) {
        return y2;  // corners that Real does not tell apart: the most on the segment
    }
    return y1 + (y2 - y1) * ((real - x1) / (x2 - x1));
}

// Each corner rounded to the nearest value of `Real`.
template <class Real>
std::vector<std::pair<Real, Real>> cornersIn(const GainCorners& corners) {
    std::vector<std::pair<Real, Real>> rounded;
    rounded.reserve(corners.size());
    for (const auto& [price, gain] : corners) {
        rounded.emplace_back(static_cast<Real>(price), static_cast<Real>(gain));
    }
    return rounded;
}

// At least `slots` (above 0) times the value of that function at `gold` / `slots`, in
// `Real`, from its corners rounded to `Real` (cornersIn()) and `gold` (not negative)
// at least the gold: a little above (10^-12 of it and 10^-9), as affordableGain().
//
// Where u is the unit roundoff of `Real` (2^-53 for double) and f the function: the
// share p = gold / slots, rounded, is at least the exact share less u of it, and f is
// nondecreasing. The segment that holds p among the rounded corners may be a
// neighbour of the one that holds it among the exact corners (p within u of a corner
// price), but the line through any segment of a concave function lies on or above
// the function, so its value L(p) bounds f(p) all the same; past the last corner the
// value is the last gain, f's most. L's value at price 0 is not negative (f is
// concave through (0, 0)), so its slope times p is at most L(p), and the rise
// y2 - y1 = slope (x2 - x1) is at most L(x2). The computed interpolation lies within
// a few tens of u of L(p) then: u of y1 and of the rise from their conversions, and
// for the share of the rise (p - x1) / (x2 - x1), in [0, 1] as computed, errors in
// p - x1 and x2 - x1 of at most 3 u of the prices, which times the slope are at most
// 3 u of L(p) (where x2 - x1 is itself within a few u of the prices, the rise is at
// most a few u of L(x2), close to L(p), however wrong the share); the sum, the
// product and the slots' product 3 u more. All of it is far below the 10^-12.
template <class Real>
Real affordableGainFrom(const std::vector<std::pair<Real, Real>>& corners, Real gold, int slots) {
    const Real average = gold / static_cast<Real>(slots);
    const auto after = std::upper_bound(
        corners.begin(), corners.end(), average,
        [](Real x, const std::pair<Real, Real>& corner) { return x < corner.first; });
    Real value = corners.back().second;
    if (after != corners.end()) {
        // x1 <= average < x2: the first corner is at price 0.
        const auto [x1, y1] = *(after - 1);
        const auto [x2, y2] = *after;
        value = y1 + (y2 - y1) * ((average - x1) / (x2 - x1));
    }
    return static_cast<Real>(slots) * value * (Real(1) + Real(1.0e-12)) + Real(1.0e-9);
}

// At least `slots` (above 0) times the value of that function at `gold` / `slots`
// (`gold` not negative): what the slots add when they spend the gold on average, a
// little above (10^-12 of it and 10^-9), so that rounding never cuts a sum.
//
// In long double, as it stands. In a narrower type: the gold rounded up, then
// affordableGainFrom() on the corners rounded.
template <class Real>
long double affordableGain(const GainCorners& corners, long double gold, int slots) {
    if constexpr (std::is_same_v<Real, long double>) {
        const long double average = gold / slots;
        return slots * gainAt(corners, average, average) * (1.0L + 1.0e-12L) + 1.0e-9L;
    } else {
        Real up = static_cast<Real>(gold);
        if (static_cast<long double>(up) < gold) {
            up = std::nextafter(up, std::numeric_limits<Real>::infinity());
        }
        return affordableGainFrom(cornersIn<Real>(corners), up, slots);
    }
}

}  // namespace optimizer
