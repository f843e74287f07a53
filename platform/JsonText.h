#pragma once

#include <string>
#include <string_view>

namespace platform {

// `text` as a JSON string, quotes included: the quote and the backslash escaped,
// carriage return, line feed and tab as \r, \n and \t, every other byte below 0x20
// as \u00XX; every other byte, UTF-8 included, as it is. The text is expected to
// be valid UTF-8: nothing here checks it.
std::string jsonQuoted(std::string_view text);

// A number written by std::to_chars as a JSON value: itself when it is finite; JSON
// has no infinity or not-a-number, so "inf", "-inf" and "nan" become those strings.
std::string jsonNumber(std::string_view number);

}  // namespace platform
