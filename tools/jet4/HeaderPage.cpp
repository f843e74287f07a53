#include "tools/jet4/HeaderPage.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <iterator>
#include <utility>

namespace jet4::detail {

namespace {

constexpr std::size_t kMaskStart = 0x18;
constexpr std::size_t kMaskLength = 128;
constexpr std::size_t kPasswordOffset = 0x42;
constexpr std::size_t kPasswordBytes = 40;
constexpr std::size_t kDateOffset = 0x72;

// The first 128 bytes of the RC4 keystream for the key C7 DA 39 6B. The key never
// changes, so neither does the stream.
std::array<std::uint8_t, kMaskLength> headerKeystream() {
    const std::uint8_t key[4] = {0xC7, 0xDA, 0x39, 0x6B};
    std::uint8_t s[256];
    for (int i = 0; i < 256; ++i)
        s[i] = static_cast<std::uint8_t>(i);
    std::uint8_t j = 0;
    for (int i = 0; i < 256; ++i) {
        j = static_cast<std::uint8_t>(j + s[i] + key[i % 4]);
        std::swap(s[i], s[j]);
    }
    std::array<std::uint8_t, kMaskLength> out{};
    std::uint8_t a = 0;
    std::uint8_t b = 0;
    for (auto& byte : out) {
        a = static_cast<std::uint8_t>(a + 1);
        b = static_cast<std::uint8_t>(b + s[a]);
        std::swap(s[a], s[b]);
        byte = s[static_cast<std::uint8_t>(s[a] + s[b])];
    }
    return out;
}

}  // namespace

void toggleHeaderMask(Page& page) {
    static const auto keystream = headerKeystream();
    for (std::size_t k = 0; k < kMaskLength; ++k)
        page[kMaskStart + k] ^= keystream[k];
}

Page headerPage(const std::u16string& password, double creationDate) {
    Page page{};
    const std::uint8_t start[4] = {0x00, 0x01, 0x00, 0x00};
    std::copy(std::begin(start), std::end(start), page.begin());
    const char engine[] = "Standard Jet DB";  // with its NUL: 16 bytes
    std::copy(std::begin(engine), std::end(engine), page.begin() + 0x04);
    page[0x14] = 0x01;  // Jet 4

    // The clear header region; meaning of the constants unknown, values as Jet writes them.
    const std::uint8_t constants[24] = {0x00, 0x01, 0x00, 0x00, 0x01, 0x01, 0x00, 0x00,
                                        0x02, 0x00, 0x00, 0x00, 0x03, 0x00, 0x00, 0x00,
                                        0x04, 0x00, 0x00, 0x00, 0x05, 0x00, 0x00, 0x00};
    std::copy(std::begin(constants), std::end(constants), page.begin() + kMaskStart);
    put16(&page[0x3C], 1252);  // code page
    put32(&page[0x3E], 0);     // page encryption key: none

    // The password is masked with the whole days of the creation date, so a file without
    // password carries that day number in every slot rather than zeros.
    const auto days =
        static_cast<std::uint32_t>(static_cast<std::int32_t>(std::trunc(creationDate)));
    std::uint8_t dayMask[4];
    put32(dayMask, days);
    for (std::size_t i = 0; i < kPasswordBytes; ++i) {
        const std::size_t unit = i / 2;
        std::uint8_t clear = 0;
        if (unit < password.size()) {
            clear =
                static_cast<std::uint8_t>(i % 2 == 0 ? password[unit] & 0xFF : password[unit] >> 8);
        }
        page[kPasswordOffset + i] = clear ^ dayMask[i % 4];
    }
    put32(&page[0x6A], 0x11A6);
    put32(&page[0x6E], 0x0409);  // sort order: General, legacy version
    putDouble(&page[kDateOffset], creationDate);
    toggleHeaderMask(page);

    const std::uint8_t version[8] = {0x54, 0x06, 0x00, 0x00, 0x34, 0x2E, 0x30, 0x00};
    std::copy(std::begin(version), std::end(version), page.begin() + 0x98);
    page[0xE00] = 0x01;
    page[0xE01] = 0x01;
    page[0xE02] = 0x00;
    page[0xE03] = 0x01;
    for (std::size_t at = 0xE04; at < kPageSize; at += 2)
        page[at + 1] = 0x01;
    return page;
}

}  // namespace jet4::detail
