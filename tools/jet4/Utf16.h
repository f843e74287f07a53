#pragma once

#include <string>
#include <string_view>

#include "tools/jet4/Bytes.h"

namespace jet4::detail {

// UTF-8 to UTF-16 (characters outside the basic plane become surrogate pairs). Throws
// std::invalid_argument for malformed UTF-8: overlong forms, surrogates, truncated
// sequences, code points above U+10FFFF.
std::u16string utf8ToUtf16(std::string_view text);

// The UTF-16 code units as little-endian bytes, the way Jet 4 stores text.
Bytes utf16LeBytes(const std::u16string& text);

}  // namespace jet4::detail
