#include "platform/jet/HeaderMask.h"

#include <array>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <utility>

namespace jet {

namespace {

// The first 128 bytes of the RC4 keystream for the key C7 DA 39 6B. The key never
// changes, so neither does the stream.
std::array<unsigned char, kHeaderMaskLength> headerKeystream() {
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
    std::array<unsigned char, kHeaderMaskLength> out{};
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

// The whole days of an OLE date; a date no 32-bit day number holds (a damaged
// header) gives 0.
std::uint32_t wholeDays(double date) {
    if (std::isfinite(date) && date > -2147483648.0 && date < 2147483648.0) {
        return static_cast<std::uint32_t>(static_cast<std::int32_t>(date));
    }
    return 0;
}

}  // namespace

void toggleHeaderMask(unsigned char* page0) {
    static const auto keystream = headerKeystream();
    for (std::size_t k = 0; k < kHeaderMaskLength; ++k) {
        page0[kHeaderMaskStart + k] ^= keystream[k];
    }
}

void togglePasswordMask(unsigned char* clearPage0) {
    double date = 0.0;
    std::memcpy(&date, clearPage0 + kCreationDateOffset, sizeof date);
    const std::uint32_t days = wholeDays(date);
    for (std::size_t i = 0; i < kPasswordBytes; ++i) {
        clearPage0[kPasswordOffset + i] ^= static_cast<unsigned char>(days >> (8 * (i % 4)));
    }
}

}  // namespace jet
