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

// At least `slots` (above 0) times the value of that function at `gold` / `slots`
// (`gold` not negative): what the slots add when they spend the gold on average, a
// little above (10^-12 of it and 10^-9), so that rounding never cuts a sum.
//
// In long double, as it stands. In a narrower type, of unit roundoff u (2^-53 for
// double): the gold rounded up and its share rounded, at least the exact share less
// u of it, where the function (concave through (0, 0)) is at least 1 - u of its value
// at the exact share, and the segment that holds that price found in long double.
// The conversions of its corners and the interpolation put the value within 10 u of
// it: each error is u of y1, of the rise or, for the price less x1 (x1 within u of its
// value), 2 u of the price times the slope, and the slope times the price is at most
// the value (the chord from (0, 0) to the first corner is the steepest). The product
// and the sum add 3 u; all of it far below the 10^-12.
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
        const Real average = up / static_cast<Real>(slots);
        const Real value = gainAt(corners, static_cast<long double>(average), average);
        return static_cast<Real>(slots) * value * (Real(1) + Real(1.0e-12)) + Real(1.0e-9);
    }
}

}  // namespace optimizer
