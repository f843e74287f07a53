/*
 * Keeps a growing file as a list of zeroed pages and packs rows into them. A data page tracks its
 * own free space and row count in its header, so initDataPage must run before fits or addRow.
 */
#include "tools/jet4/PageFile.h"

#include <algorithm>
#include <stdexcept>

namespace jet4::detail {

std::uint32_t PageFile::allocate() {
    // Growing the vector may move the pages, so references taken earlier through operator[] become
    // invalid.
    pages_.push_back(Page{});
    return static_cast<std::uint32_t>(pages_.size() - 1);
}

Bytes PageFile::bytes() const {
    Bytes out;
    out.reserve(pages_.size() * kPageSize);
    for (const Page& page : pages_) {
        out.insert(out.end(), page.begin(), page.end());
    }
    return out;
}

void initDataPage(Page& page, std::uint32_t owner) {
    page.fill(0);
    page[0] = 0x01;
    page[1] = 0x01;
    // A fresh page has 4096 - 14 = 4082 bytes free.
    put16(&page[2], static_cast<std::uint16_t>(kPageSize - kDataPageHeader));
    put32(&page[4], owner);
}

std::size_t freeSpace(const Page& page) {
    return get16(&page[2]);
}

std::size_t rowCount(const Page& page) {
    return get16(&page[12]);
}

bool fits(const Page& page, std::size_t length) {
    return rowCount(page) < kMaxRowsPerPage && length + 2 <= freeSpace(page);
}

std::size_t addRow(Page& page, std::span<const std::uint8_t> row, std::size_t* offset) {
    if (!fits(page, row.size())) {
        throw std::logic_error("row does not fit its page");
    }
    const std::size_t count = rowCount(page);
    // The previous row's start is the new row's end. A first row of 100 bytes starts at 3996 and
    // leaves 4082 - 102 = 3980 bytes free.
    const std::size_t end =
        count == 0 ? kPageSize : get16(&page[kDataPageHeader + 2 * (count - 1)]);
    const std::size_t start = end - row.size();
    std::copy(row.begin(), row.end(), page.begin() + static_cast<std::ptrdiff_t>(start));
    put16(&page[kDataPageHeader + 2 * count], static_cast<std::uint16_t>(start));
    put16(&page[12], static_cast<std::uint16_t>(count + 1));
    put16(&page[2], static_cast<std::uint16_t>(freeSpace(page) - row.size() - 2));
    if (offset) {
        *offset = start;
    }
    return count;
}

}  // namespace jet4::detail
