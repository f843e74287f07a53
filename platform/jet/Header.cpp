/*
 * Recognises the header page of a Jet 4 file and compares its password with the given one.
 * checkHeader relies on storedPassword to validate the page and to unmask a private copy, leaving
 * the caller's page unchanged.
 */
#include "platform/jet/Header.h"

#include <array>
#include <cstring>
#include <optional>

#include "platform/CodePage.h"
#include "platform/jet/HeaderMask.h"
#include "platform/jet/OpenError.h"

namespace jet {

namespace {

constexpr char kEngineName[] = "Standard Jet DB";

}  // namespace

std::u16string storedPassword(const unsigned char* page0) {
    // sizeof counts the terminating zero, so 16 bytes must match and a longer name is refused.
    if (page0[0] != 0x00 || std::memcmp(page0 + 4, kEngineName, sizeof kEngineName) != 0) {
        throw OpenError("not an Access database");
    }
    if (page0[0x14] != 0x01) {
        throw OpenError("not a Jet 4 (Access 2000-2003) database");
    }
    std::array<unsigned char, kPageSize> clear{};
    std::memcpy(clear.data(), page0, kPageSize);
    // This mask must come off first: it also covers the creation date, from which
    // togglePasswordMask derives its own mask.
    toggleHeaderMask(clear.data());
    togglePasswordMask(clear.data());
    std::u16string password;
    // Units are stored low byte first, so 41 00 is 0x0041. A password filling all 20 units has no
    // terminating zero.
    for (std::size_t i = 0; i + 1 < kPasswordBytes; i += 2) {
        const auto unit = static_cast<char16_t>(clear[kPasswordOffset + i] |
                                                (clear[kPasswordOffset + i + 1] << 8));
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
    // Malformed UTF-8 converts to nothing, so it matches no password.
    const std::optional<std::u16string> given = platform::utf8ToUtf16(password);
    if (!given || *given != stored) {
        throw OpenError("the database password does not match");
    }
}

}  // namespace jet
