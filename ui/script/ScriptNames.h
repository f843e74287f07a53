#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace ui {

// The names of saved builds in a script line. A name is written bare or in double
// quotes. A bare name that ends the line is the rest of the line, spaces around it
// removed, so it may hold spaces; a bare name followed by another argument ends at
// the first space. In quotes a name may hold any text, where a backslash before a
// quote or a backslash stands for that character alone.

// Reads the name at the start of `text` (no blank before it) and removes it, and the
// blanks after it, from `text`. With `endsLine` a bare name takes the rest of `text`.
// Nothing, with the reason, when the quotes are not closed, a quoted name is followed
// by something other than a blank, the name is empty, or (with `endsLine`) anything
// but blanks follows a quoted name.
std::optional<std::string> takeName(std::string_view& text, bool endsLine, std::string& reason);

// A name as a script line writes it where another argument may follow: bare when it
// holds no blank, quote or backslash and is not empty, otherwise in quotes.
std::string scriptName(std::string_view name);

}  // namespace ui
