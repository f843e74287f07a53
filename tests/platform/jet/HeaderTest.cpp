// Page 0: the Jet 4 check and the database password under its two masks.

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "platform/jet/Header.h"
#include "platform/jet/OpenError.h"
#include "tests/support/JetFixtures.h"

namespace {

// Builds single header pages in memory and hands their raw bytes to jet::storedPassword and
// jet::checkHeader. The page starts out as a valid Jet 4 header with no password, and the caller's
// bytes go in last, so a test can add a field or spoil part of the valid start. The copy is
// unchecked: `at` plus the number of bytes must stay within jet::kPageSize.
std::vector<unsigned char> page0With(std::size_t at, const std::vector<unsigned char>& bytes) {
    std::vector<unsigned char> page(jet::kPageSize, 0);
    const unsigned char start[] = {0x00, 0x01, 0x00, 0x00};
    std::memcpy(page.data(), start, 4);
    std::memcpy(page.data() + 4, "Standard Jet DB", 16);
    page[0x14] = 0x01;
    std::memcpy(page.data() + at, bytes.data(), bytes.size());
    return page;
}

// Raw bytes of a header page written with the password "Sëcret密码" and the creation
// date 2024-05-06 07:08:09, as another Jet 4 reader decodes them.
std::vector<unsigned char> knownPasswordPage() {
    auto page = page0With(
        0x42, {0xbf, 0x4a, 0x07, 0x37, 0x54, 0xf5, 0xee, 0xfa, 0xc9, 0xef, 0x5c, 0xe6, 0xbf, 0x5c,
               0x8b, 0x18, 0x3e, 0x25, 0x7b, 0x36, 0x9f, 0xc3, 0xdf, 0xb1, 0x1d, 0x45, 0x13, 0x43,
               0xa5, 0x1e, 0xb1, 0x33, 0x5e, 0xd0, 0x79, 0x5b, 0xf8, 0x04, 0x7c, 0x2a});
    // Fills 0x72 to 0x79, clear of the 40 password bytes at 0x42 to 0x69.
    const unsigned char date[] = {0x82, 0xee, 0xf8, 0x17, 0x25, 0x13, 0x86, 0x66};
    std::memcpy(page.data() + 0x72, date, 8);
    return page;
}

TEST(Header, DecodesAKnownPassword) {
    const auto page = knownPasswordPage();
    // The 40 bytes have room for 20 UTF-16 units and the password takes 8, so the unused tail must
    // not show up in the result.
    EXPECT_EQ(jet::storedPassword(page.data()), u"Sëcret密码");
    EXPECT_NO_THROW(jet::checkHeader(page.data(), "Sëcret密码"));
}

TEST(Header, RefusesEveryOtherPassword) {
    const auto page = knownPasswordPage();
    // Covers no password, a change of case, a prefix, an extension, a lost diaeresis, and a byte
    // that is not valid UTF-8, which must also end in OpenError.
    for (const char* wrong : {"", "sëcret密码", "Sëcret密", "Sëcret密码x", "Secret密码", "\xff"}) {
        EXPECT_THROW(jet::checkHeader(page.data(), wrong), jet::OpenError) << wrong;
    }
}

TEST(Header, TheErrorNeverContainsThePassword) {
    const auto page = knownPasswordPage();
    try {
        jet::checkHeader(page.data(), "quorbinake");
        FAIL() << "a wrong password opened";
    } catch (const jet::OpenError& e) {
        EXPECT_EQ(std::string(e.what()).find("quorbinake"), std::string::npos);
        // "cret" is the ASCII part of the stored password, so it would be found however the
        // letters around it were encoded.
        EXPECT_EQ(std::string(e.what()).find("cret"), std::string::npos);
    }
}

TEST(Header, AFileWithoutPasswordOpensWithAnySetting) {
    test_support::Bytes file =
        test_support::build({{"T", {{"ID", jet::ColumnType::Long}}, {{jet::Value::ofInteger(1)}}}});
    EXPECT_EQ(jet::storedPassword(file.data()), u"");
    EXPECT_NO_THROW(jet::checkHeader(file.data(), "quorbinake"));
    EXPECT_NO_THROW(jet::checkHeader(file.data(), ""));
}

TEST(Header, OnlyJet4DatabasesPass) {
    auto jet3 = page0With(0, {});
    jet3[0x14] = 0x00;
    auto ace = page0With(0, {});
    ace[0x14] = 0x02;
    // Seven letters are replaced, giving "Not Jetd Jet DB"; the version byte stays that of Jet 4.
    auto notAccess = page0With(4, {'N', 'o', 't', ' ', 'J', 'e', 't'});
    auto wrongPageType = page0With(0, {0x01});
    for (const auto* page : {&jet3, &ace, &notAccess, &wrongPageType}) {
        EXPECT_THROW(jet::storedPassword(page->data()), jet::OpenError);
    }
}

}  // namespace
