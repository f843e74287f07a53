#pragma once

#include <cstddef>
#include <string>

namespace reader {

// A Jet 4 text value as UTF-8. The stored form is UTF-16LE, or, after the marker
// FF FE, "compressed": single bytes (code points below 256) with each 00 byte
// switching between one-byte and two-byte units. Unpaired surrogates become
// U+FFFD; a trailing odd byte is dropped.
std::string jetTextToUtf8(const unsigned char* data, std::size_t size);

}  // namespace reader
