#include "tools/jet4/HeaderPage.h"

#include <algorithm>
#include <iterator>

#include "platform/jet/HeaderMask.h"

namespace jet4::detail {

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
    std::copy(std::begin(constants), std::end(constants), page.begin() + jet::kHeaderMaskStart);
    put16(&page[0x3C], 1252);  // code page
    put32(&page[0x3E], 0);     // page encryption key: none

    // The field holds 20 units, zero-filled; the masks are applied once it is complete.
    const std::size_t units = std::min(password.size(), jet::kPasswordBytes / 2);
    for (std::size_t unit = 0; unit < units; ++unit) {
        put16(&page[jet::kPasswordOffset + 2 * unit], static_cast<std::uint16_t>(password[unit]));
    }
    put32(&page[0x6A], 0x11A6);
    put32(&page[0x6E], 0x0409);  // sort order: General, legacy version
    putDouble(&page[jet::kCreationDateOffset], creationDate);
    jet::togglePasswordMask(page.data());
    jet::toggleHeaderMask(page.data());

    const std::uint8_t version[8] = {0x54, 0x06, 0x00, 0x00, 0x34, 0x2E, 0x30, 0x00};
    std::copy(std::begin(version), std::end(version), page.begin() + 0x98);
    page[0xE00] = 0x01;
    page[0xE01] = 0x01;
    page[0xE02] = 0x00;
    page[0xE03] = 0x01;
    for (std::size_t at = 0xE04; at < kPageSize; at += 2) {
        page[at + 1] = 0x01;
    }
    return page;
}

}  // namespace jet4::detail
