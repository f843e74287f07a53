/*
 * Rounds first and checks the range afterwards, so the cast cannot overflow; not-a-number fails
 * the negated comparison as well.
 */
#include "display/RoundToInt64.h"

namespace display {

std::optional<std::int64_t> roundToInt64(extended::Real value) {
    const extended::Real limit = extended::Real(std::uint64_t{1} << 63);
    const extended::Real rounded = extended::roundToIntegral(value);
    if (!(rounded >= -limit && rounded < limit)) {
        return std::nullopt;
    }
    return static_cast<std::int64_t>(rounded);
}

}  // namespace display
