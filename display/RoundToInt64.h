#pragma once

#include <cstdint>
#include <optional>

#include "model/ExtendedArithmetic.h"

namespace display {

// The nearest 64-bit integer, ties to even (2.5 gives 2, -2.5 gives -2); none for a
// value that is not finite or lies outside the 64-bit range.
std::optional<std::int64_t> roundToInt64(extended::Real value);

}  // namespace display
