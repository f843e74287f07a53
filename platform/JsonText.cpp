/*
 * Formats text and numbers as JSON values, with jsonNumber falling back on jsonQuoted for what a
 * JSON number cannot express.
 */
#include "platform/JsonText.h"

#include <cstdio>

namespace platform {

std::string jsonQuoted(std::string_view text) {
    std::string quoted = "\"";
    for (const char c : text) {
        switch (c) {
            case '"':
                quoted += "\\\"";
                break;
            case '\\':
                quoted += "\\\\";
                break;
            case '\r':
                quoted += "\\r";
                break;
            case '\n':
                quoted += "\\n";
                break;
            case '\t':
                quoted += "\\t";
                break;
            default:
                // Where char is signed, UTF-8 bytes from 0x80 up are negative and would pass for
                // control characters without this cast.
                if (static_cast<unsigned char>(c) < 0x20) {
                    char escape[8];
                    std::snprintf(escape, sizeof escape, "\\u%04x", static_cast<unsigned>(c));
                    quoted += escape;
                } else {
                    quoted += c;
                }
        }
    }
    quoted += '"';
    return quoted;
}

std::string jsonNumber(std::string_view number) {
    // Infinity and not-a-number texts contain 'i' or 'n'; finite decimal texts such as "1e-05"
    // contain neither.
    const bool finite = number.find_first_of("in") == std::string_view::npos;
    return finite ? std::string(number) : jsonQuoted(number);
}

}  // namespace platform
