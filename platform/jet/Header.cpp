#include "platform/jet/Header.h"

#include <array>
#include <cmath>
#include <cstdint>
#include <cstring>

#include "platform/jet/OpenError.h"

namespace jet {

namespace {

constexpr std::size_t kMaskStart = 0x18;
constexpr std::size_t kMaskLength = 128;
constexpr std::size_t kPasswordOffset = 0x42;
constexpr std::size_t kPasswordBytes = 40;
constexpr std::size_t kCreationDateOffset = 0x72;
constexpr char kEngineName[] = "Standard Jet DB";

// The header bytes 0x18..0x97 are XORed with the RC4 keystream of a fixed key.
std::array<unsigned char, kMaskLength> headerMask() {
    const unsigned char key[4] = {0xC7, 0xDA, 0x39, 0x6B};
    std::array<unsigned char, 256> s{};
    for (int i = 0; i < 256; ++i) {
        s[i] = static_cast<unsigned char>(i);
    }
    unsigned j = 0;
    for (int i = 0; i < 256; ++i) {
        j = (j + s[i] + key[i % 4]) & 0xFF;
        std::swap(s[i], s[j]);
    }
    std::array<unsigned char, kMaskLength> out{};
    unsigned a = 0;
    unsigned b = 0;
    for (auto& byte : out) {
        a = (a + 1) & 0xFF;
        b = (b + s[a]) & 0xFF;
        std::swap(s[a], s[b]);
        byte = s[(s[a] + s[b]) & 0xFF];
    }
    return out;
}

// The password area is also XORed with the creation date's whole days, as four
// little-endian bytes; a file without a password holds just that pattern.
std::array<unsigned char, 4> dateMask(const unsigned char* clear) {
    double date = 0.0;
    std::memcpy(&date, clear + kCreationDateOffset, sizeof date);
    std::uint32_t days = 0;
    if (std::isfinite(date) && date > -2147483648.0 && date < 2147483648.0) {
        days = static_cast<std::uint32_t>(static_cast<std::int32_t>(date));
    }
    return {static_cast<unsigned char>(days), static_cast<unsigned char>(days >> 8),
            static_cast<unsigned char>(days >> 16), static_cast<unsigned char>(days >> 24)};
}

// UTF-8 to UTF-16; an invalid sequence yields nothing, so it can match no password.
bool utf16Of(const std::string& text, std::u16string& out) {
    std::size_t i = 0;
    while (i < text.size()) {
        unsigned char c = static_cast<unsigned char>(text[i]);
        char32_t cp = 0;
        std::size_t extra = 0;
        if (c < 0x80) {
            cp = c;
        } else if ((c & 0xE0) == 0xC0) {
            cp = c & 0x1F;
            extra = 1;
        } else if ((c & 0xF0) == 0xE0) {
            cp = c & 0x0F;
            extra = 2;
        } else if ((c & 0xF8) == 0xF0) {
            cp = c & 0x07;
            extra = 3;
        } else {
            return false;
        }
        if (i + extra >= text.size() && extra > 0) {
            return false;
        }
        for (std::size_t k = 1; k <= extra; ++k) {
            unsigned char next = static_cast<unsigned char>(text[i + k]);
            if ((next & 0xC0) != 0x80) {
                return false;
            }
            cp = (cp << 6) | (next & 0x3F);
        }
        i += extra + 1;
        if (cp >= 0x10000) {
            cp -= 0x10000;
            out.push_back(static_cast<char16_t>(0xD800 + (cp >> 10)));
            out.push_back(static_cast<char16_t>(0xDC00 + (cp & 0x3FF)));
        } else {
            out.push_back(static_cast<char16_t>(cp));
        }
    }
    return true;
}

}  // namespace

std::u16string storedPassword(const unsigned char* page0) {
    if (page0[0] != 0x00 || std::memcmp(page0 + 4, kEngineName, sizeof kEngineName) != 0) {
        throw OpenError("not an Access database");
    }
    if (page0[0x14] != 0x01) {
        throw OpenError("not a Jet 4 (Access 2000-2003) database");
    }
    std::array<unsigned char, kPageSize> clear{};
    std::memcpy(clear.data(), page0, kPageSize);
    const auto mask = headerMask();
    for (std::size_t k = 0; k < kMaskLength; ++k) {
        clear[kMaskStart + k] ^= mask[k];
    }
    const auto days = dateMask(clear.data());
    std::u16string password;
    for (std::size_t i = 0; i + 1 < kPasswordBytes; i += 2) {
        unsigned lo = clear[kPasswordOffset + i] ^ days[i % 4];
        unsigned hi = clear[kPasswordOffset + i + 1] ^ days[(i + 1) % 4];
        char16_t unit = static_cast<char16_t>(lo | (hi << 8));
        if (unit == 0) {
            break;
        }
        password.push_back(unit);
    }
    return password;
}

void checkHeader(const unsigned char* page0, const std::string& password) {
    const std::u16string stored = storedPassword(page0);
    if (stored.empty()) {
        return;
    }
    std::u16string given;
    if (!utf16Of(password, given) || given != stored) {
        throw OpenError("the database password does not match");
    }
}

}  // namespace jet
