#pragma once

#include <string>
#include <string_view>

namespace platform {

// `text` as a JSON string, quotes included: the quote and the backslash escaped,
// carriage return, line feed and tab as \r, \n and \t, every other byte below 0x20
// as \u00XX; every other byte, UTF-8 included, as it is. The text is expected to
// be valid UTF-8: nothing here checks it.
std::string jsonQuoted(std::string_view text);

}  // namespace platform
