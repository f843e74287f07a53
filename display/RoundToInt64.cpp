#include "display/RoundToInt64.h"

#include <cmath>

namespace display {

std::optional<std::int64_t> roundToInt64(long double value) {
    constexpr long double limit = 9223372036854775808.0L;  // 2^63
    // nearbyint rounds in the default mode, to nearest with ties to even.
    const long double rounded = std::nearbyint(value);
    if (!(rounded >= -limit && rounded < limit)) {
        return std::nullopt;
    }
    return static_cast<std::int64_t>(rounded);
}

}  // namespace display
