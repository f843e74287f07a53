#pragma once

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <limits>
#include <type_traits>
#include <vector>

namespace optimizer {

// The type FormulaBound bounds its products in: long double where that is the x87's
// 80-bit type, in hardware (as before, bit for bit); double where long double is a
// software type (128 bits in WebAssembly, a hundred times slower than double), with
// the allowance of productBound for double's roundings. The bounds' other sums in
// double (SuffixGains, GoalBound::widened) follow the same choice. A build with
// VEXA_DOUBLE_BOUNDS defined takes double on x86 too, so that the bounds' tests run
// those sums natively.
#ifdef VEXA_DOUBLE_BOUNDS
using ProductReal = double;
#else
using ProductReal =
    std::conditional_t<std::numeric_limits<long double>::digits == 64, long double, double>;
#endif

// At least the least, over the lambdas, of max(0, lambda x + y / lambda + gain(k))^2 / 4,
// the values taken as exact (x, y and gain(k) long doubles, each lambda one that
// `Real` holds exactly), computed in `Real`.
//
// In long double the value is computed as it stands (FormulaBound's slack covers its
// roundings). In a narrower type, where u is the unit roundoff (2^-53 for double) and
// M = |lambda x| + |y / lambda| + |gain| the size of the sum's terms: the conversions
// of x, y and gain to `Real` and the three operations of the sum put it within 6 u M of
// the exact sum s (u |x|, u |y|, u |gain| for the conversions; the product and the
// quotient 2.01 u of their terms each, the two additions u M (1 + 3 u) each, below
// 6 u M in all), and max(0, .) moves neither side apart. So with s' the computed
// sum, s^2 - s'^2 <= 6 u M (2 M + 6 u M) < 12.1 u M^2; the rounding of s' s' adds
// u s'^2 < 1.02 u M^2, and the exact square over 4 is at most the computed one plus
// 3.3 u M^2. M computed as |lambda x'| + |y' / lambda| + |gain'| (each term within
// 2.01 u of its exact value, the additions u each) is at least M (1 - 5 u), so its
// square, rounded, times 8 u (a power of two: exact) is at least 7.9 u M^2, which
// covers it; the rounding of that sum is relative to a value not negative, as the
// relative slack of FormulaBound::upper takes the rest of its sums (and its absolute
// slack the roundings of values near underflow).
template <class Real, class Gain>
Real productBound(long double x, long double y, const std::vector<long double>& lambdas,
                  Gain gain) {
    const Real xr = static_cast<Real>(x);
    const Real yr = static_cast<Real>(y);
    Real least = std::numeric_limits<Real>::infinity();
    for (std::size_t k = 0; k < lambdas.size(); ++k) {
        const Real lambda = static_cast<Real>(lambdas[k]);
        const Real g = static_cast<Real>(gain(k));
        const Real sum = std::max(Real(0), lambda * xr + yr / lambda + g);
        Real square = sum * sum / Real(4);
        if constexpr (std::numeric_limits<Real>::digits <
                      std::numeric_limits<long double>::digits) {
            const Real size = std::fabs(lambda * xr) + std::fabs(yr / lambda) + std::fabs(g);
            square += size * size * (Real(4) * std::numeric_limits<Real>::epsilon());  // 8 u
        }
        least = std::min(least, square);
    }
    return least;
}

// The same bound in a type narrower than long double, where x and y are themselves
// sums computed in it: at least the least, over the lambdas, of
// max(0, lambda X + Y / lambda + gain(k))^2 / 4 for every X and Y with
// |X - x| <= 15 u xSize and |X| <= (1 + 16 u) xSize, and as much for Y, y and ySize
// (u the unit roundoff, 2^-53 for double), each lambda and gain(k) taken as exact
// values of `Real`.
//
// With M = lambda xSize + ySize / lambda + |gain|, the exact sum's terms are at most
// M (1 + 16 u) in size. The errors of x and y move the sum by at most 15 u M, the
// product and the quotient by u of their terms each, the two additions by u M
// (1 + 17 u) each, less than 19 u M in all, and max(0, .) moves neither side apart.
// So with s the exact sum and s' the computed one, s^2 - s'^2 <= 19 u M (2 M + 38 u M)
// < 38.1 u M^2; the rounding of s' s' adds u s'^2 < 1.01 u M^2, and the exact square
// over 4 is at most the computed one plus 9.8 u M^2. M computed from the sizes is at
// least M (1 - 4 u), so its square, rounded, times 16 u (a power of two: exact) is at
// least 15.8 u M^2, which covers it; the rounding of that sum is relative to a value
// not negative, as FormulaBound::upper's relative slack takes.
template <class Real, class Gain>
Real productBoundOfSums(Real x, Real xSize, Real y, Real ySize, const std::vector<Real>& lambdas,
                        Gain gain) {
    Real least = std::numeric_limits<Real>::infinity();
    for (std::size_t k = 0; k < lambdas.size(); ++k) {
        const Real lambda = lambdas[k];
        const Real g = gain(k);
        const Real sum = std::max(Real(0), lambda * x + y / lambda + g);
        const Real size = lambda * xSize + ySize / lambda + std::fabs(g);
        const Real square =
            sum * sum / Real(4) + size * size * (Real(8) * std::numeric_limits<Real>::epsilon());
        least = std::min(least, square);
    }
    return least;
}

}  // namespace optimizer
