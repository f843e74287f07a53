/*
 * Builds database images in memory, reads and alters their bytes, and writes them out to be
 * opened. A damaged file can be made with build(), a place found by find(), rowAt() or
 * tdefPageWithColumn(), a put16() or put32() there, and then openBytes(). Offsets count from the
 * start of the whole image, and the get and put functions throw std::out_of_range past its end.
 */
#include "tests/support/JetFixtures.h"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <stdexcept>

namespace test_support {

namespace {
constexpr std::size_t kPage = 4096;
}

void writeFile(const std::string& path, const Bytes& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()),
              static_cast<std::streamsize>(bytes.size()));
    if (!out) {
        throw std::runtime_error("cannot write " + path);
    }
}

Bytes readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

Bytes build(const std::vector<jet4::TableContents>& tables, const std::string& password) {
    jet4::WriteOptions options;
    if (!password.empty()) {
        options.password = password;
    }
    options.creationDate = 45418.297326388885;
    return jet4::buildDatabase(tables, options);
}

jet::OpenOptions options(const std::string& password, unsigned wallMs) {
    jet::OpenOptions o;
    o.password = password;
    o.wallMs = wallMs;
    // Rounds up to whole seconds, so a limit under one second does not become zero: 5000 ms gives
    // 5, 5001 gives 6 and 1 gives 1.
    o.cpuSeconds = (wallMs + 999) / 1000;
    o.memoryBytes = 512ull << 20;
    return o;
}

jet::Database openBytes(const TempDir& dir, const Bytes& bytes, const jet::OpenOptions& opts) {
    const std::string path = dir / "db.mdb";
    writeFile(path, bytes);
    return jet::openDatabase(path, opts);
}

std::uint16_t get16(const Bytes& b, std::size_t at) {
    return static_cast<std::uint16_t>(b.at(at) | (b.at(at + 1) << 8));
}

std::uint32_t get32(const Bytes& b, std::size_t at) {
    return get16(b, at) | (static_cast<std::uint32_t>(get16(b, at + 2)) << 16);
}

void put16(Bytes& b, std::size_t at, std::uint16_t v) {
    b.at(at) = static_cast<std::uint8_t>(v);
    b.at(at + 1) = static_cast<std::uint8_t>(v >> 8);
}

void put32(Bytes& b, std::size_t at, std::uint32_t v) {
    put16(b, at, static_cast<std::uint16_t>(v));
    put16(b, at + 2, static_cast<std::uint16_t>(v >> 16));
}

std::size_t find(const Bytes& b, const Bytes& needle, std::size_t from) {
    auto it = std::search(b.begin() + static_cast<std::ptrdiff_t>(from), b.end(), needle.begin(),
                          needle.end());
    return it == b.end() ? std::string::npos : static_cast<std::size_t>(it - b.begin());
}

Bytes utf16(std::string_view ascii) {
    Bytes out;
    for (char c : ascii) {
        out.push_back(static_cast<std::uint8_t>(c));
        out.push_back(0);
    }
    return out;
}

RowSpan rowSpan(const Bytes& b, std::uint32_t page, unsigned row) {
    const std::size_t base = page * kPage;
    // Row offsets are 16-bit entries from byte 14 of the page, and the mask keeps their low 13
    // bits. For page 2, row 1 the entry is at 8192 + 16; a value of 0x4F00 gives 0x0F00, so the
    // row starts at 8192 + 3840 = 12032.
    const std::size_t start = get16(b, base + 14 + 2 * row) & 0x1FFF;
    // Rows fill the page from its end downwards, so a row stops where the one before it starts,
    // and row 0 stops at the page end.
    const std::size_t end = row == 0 ? kPage : (get16(b, base + 14 + 2 * (row - 1)) & 0x1FFF);
    return {base + start, base + end};
}

RowSpan rowAt(const Bytes& b, std::uint32_t pointer) {
    return rowSpan(b, pointer >> 8, pointer & 0xFF);
}

std::uint32_t tdefPageWithColumn(const Bytes& b, std::string_view columnName) {
    const Bytes needle = utf16(columnName);
    for (std::size_t at = find(b, needle); at != std::string::npos; at = find(b, needle, at + 1)) {
        const std::uint32_t page = static_cast<std::uint32_t>(at / kPage);
        // The name may also occur on other kinds of page, so a match counts only when its page
        // begins with the type byte 0x02.
        if (b[page * kPage] == 0x02) {
            return page;
        }
    }
    throw std::runtime_error("no table definition holds column " + std::string(columnName));
}

}  // namespace test_support
