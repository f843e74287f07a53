/*
 * Turns script text into something that can be printed on a terminal. The text is walked one UTF-8
 * sequence at a time: printable characters are copied, while malformed bytes and control
 * characters go through the hex writer. The limit counts bytes of input, so the result can be
 * longer, an escape taking four characters per byte.
 */
#include "ui/script/ScriptEcho.h"

#include <cstdio>

#include "platform/CodePage.h"

namespace ui {

namespace {

void appendHex(std::string& out, std::string_view bytes) {
    for (const char c : bytes) {
        char hex[5];
        // Without the cast through unsigned char, a negative char would be sign-extended and
        // overflow the two digits.
        std::snprintf(hex, sizeof hex, "\\x%02X",
                      static_cast<unsigned>(static_cast<unsigned char>(c)));
        out += hex;
    }
}

// Whether the well-formed character `bytes` is a control character.
bool isControl(std::string_view bytes) {
    const auto first = static_cast<unsigned char>(bytes[0]);
    if (bytes.size() == 1) {
        return first < 0x20 || first == 0x7F;
    }
    // U+0080 to U+009F are C2 80 to C2 9F.
    return bytes.size() == 2 && first == 0xC2 && static_cast<unsigned char>(bytes[1]) < 0xA0;
}

}  // namespace

std::string echoed(std::string_view text) {
    std::string out;
    std::size_t pos = 0;
    while (pos < text.size() && pos < kEchoBytes) {
        const std::size_t length = platform::utf8SequenceLength(text, pos);
        if (length == 0) {
            appendHex(out, text.substr(pos, 1));
            ++pos;
            continue;
        }
        // A two-byte character at position 239 would end at 241, so it is left out whole and
        // counted below.
        if (pos + length > kEchoBytes) {
            break;
        }
        const std::string_view character = text.substr(pos, length);
        if (isControl(character)) {
            appendHex(out, character);
        } else {
            out += character;
        }
        pos += length;
    }
    if (pos < text.size()) {
        out += "... (" + std::to_string(text.size() - pos) + " more bytes)";
    }
    return out;
}

}  // namespace ui
