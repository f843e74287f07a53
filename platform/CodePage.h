#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace platform {

// Conversions between UTF-8, the text form used everywhere inside the program,
// and the encodings of the files it reads and writes. None of them throws on bad
// input: every byte sequence gives some text.

// The ANSI code page the data files are written in: code page 936 (GBK).
inline constexpr const char* kAnsiCodePage = "CP936";

// GBK bytes to UTF-8. A byte that starts no valid GBK character, or a truncated
// character at the end, becomes U+FFFD; decoding resumes at the next byte.
std::string gbkToUtf8(std::string_view gbk);

// UTF-8 to GBK. A character GBK cannot hold, and each byte of malformed UTF-8,
// becomes '?', as the Windows conversion does with its default character.
std::string utf8ToGbk(std::string_view utf8);

enum class ByteOrder { LittleEndian, BigEndian };

// UTF-16 bytes (without a byte-order mark) to UTF-8. A lone surrogate and a final
// odd byte become U+FFFD.
std::string utf16ToUtf8(std::string_view bytes, ByteOrder order);

// UTF-8 with every malformed sequence replaced by U+FFFD, one per offending byte.
std::string sanitizeUtf8(std::string_view text);

// Text in the named iconv character set to UTF-8; malformed input becomes U+FFFD.
std::string toUtf8From(const char* charset, std::string_view bytes);

// The length of the well-formed UTF-8 sequence that starts at text[pos] (1 to 4),
// or 0 when none starts there (stray continuation byte, overlong form, surrogate,
// beyond U+10FFFF, truncated).
std::size_t utf8SequenceLength(std::string_view text, std::size_t pos);

// UTF-8 to UTF-16 code units (characters beyond U+FFFF become surrogate pairs);
// nothing when the text is not well-formed UTF-8 in the sense of
// utf8SequenceLength.
std::optional<std::u16string> utf8ToUtf16(std::string_view utf8);

// Appends the UTF-8 form of a Unicode scalar value.
void appendUtf8(std::string& out, char32_t codePoint);

}  // namespace platform
