/*
 * Converts text for storage, turning the platform converter's empty result into an exception, so
 * that callers either get complete UTF-16 or leave through std::invalid_argument.
 */
#include "tools/jet4/Utf16.h"

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <utility>

#include "platform/CodePage.h"

namespace jet4::detail {

std::u16string utf8ToUtf16(std::string_view text) {
    std::optional<std::u16string> units = platform::utf8ToUtf16(text);
    if (!units) {
        throw std::invalid_argument("malformed UTF-8");
    }
    return std::move(*units);
}

Bytes utf16LeBytes(const std::u16string& text) {
    Bytes out;
    // Each unit takes two bytes.
    out.reserve(2 * text.size());
    for (char16_t unit : text) {
        append16(out, static_cast<std::uint16_t>(unit));
    }
    return out;
}

}  // namespace jet4::detail
