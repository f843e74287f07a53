#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace ui {

// The most bytes of a script's text that a message on standard error repeats.
inline constexpr std::size_t kEchoBytes = 240;

// A text of the script (a line, a name, a path) as a message repeats it: each control
// character (below 0x20, 0x7F and U+0080 to U+009F) and each byte that is not part of
// well-formed UTF-8 written as \xHH, so that nothing reaches the terminal but
// printable text; after kEchoBytes of the text the rest is left out and counted
// ("... (1048416 more bytes)"), never in the middle of a character.
std::string echoed(std::string_view text);

}  // namespace ui
