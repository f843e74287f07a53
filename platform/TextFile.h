#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

// A text file that is missing or cannot be read.
class TextFileError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

// The whole content of a regular file of at most `maxBytes`, byte for byte.
// Throws TextFileError, also for a larger file or one that is no regular file.
std::string readFileBytes(const std::string& path, std::uint64_t maxBytes);

// File bytes to UTF-8 by their byte-order mark: EF BB BF is UTF-8, FF FE UTF-16
// little endian, FE FF UTF-16 big endian; without a mark the bytes are in the
// ANSI code page (GBK). The mark itself is not part of the text.
std::string decodeText(std::string_view bytes);

// Splits text at every line break (CR LF, a lone CR or a lone LF). Every break
// separates two lines, so "" gives one empty line and "a\n" gives "a" and "".
std::vector<std::string> splitLines(std::string_view text);

// The lines of a text file, decoded by decodeText. An empty file has no lines,
// and a line break at the very end closes the last line rather than starting an
// empty one ("a\r\nb\r\n" is two lines), as a text control loading a file does.
// Throws TextFileError when the file is missing, unreadable or larger than
// `maxBytes`.
std::vector<std::string> readTextLines(const std::string& path, std::uint64_t maxBytes);
// The same lines from a file's bytes already read.
std::vector<std::string> textLines(std::string_view bytes);

}  // namespace platform
